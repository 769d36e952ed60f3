// The topic browser played through the game's own event routing: choosing a
// category and a topic, scrolling with the wheel, the keys and the arrows,
// the four selection screens sharing one choice, and topic folders a player
// may have spoilt.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "BrowserPlay.hpp"

using namespace sagerun;
using namespace browser_test;
namespace fs = std::filesystem;

TEST(BrowserGame, PickACategoryAndATopicAndFindThemAgain) {
    GameHarness game;
    ToSingleTopics(game);
    TTopicArea& topics = Topics(game);
    TTopicBrowser& b = topics.Browser;
    EXPECT_EQ(b.Category.CategoryIdx(), 1);
    EXPECT_EQ(topics.ChosenTopic()->Name, "70's Songs");
    EXPECT_TRUE(b.CategoryBalloon.Shown());

    // The right arrow of the chooser: movies.
    game.MouseMove(b.Category.Left + 155, b.Category.Top + 10);
    EXPECT_TRUE(game.HandCursor());
    game.Click(b.Category.Left + 155, b.Category.Top + 10);
    EXPECT_EQ(b.Category.CategoryIdx(), 2);
    EXPECT_FALSE(b.CategoryBalloon.Shown());  // the hint has done its work
    ClickAt(game, RowPoint(b.List, 6));
    game.Step(3);
    auto chosen = topics.ChosenTopic();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->Type, TTopicTypes::tpDefault);
    EXPECT_EQ(chosen->Name, "Actors");
    EXPECT_EQ(chosen->FileName, game.Form().Folders.defTopics / "Actors.lsd");
    EXPECT_TRUE(fs::is_regular_file(chosen->FileName));
    EXPECT_GT(game.Sounds().CountPlayed(snd::Tik), 0);

    // Away to the menu (Esc) and back: the choice stays; so it does on the
    // Last Bullet's selection, which shows the same browser.
    game.KeyDown(SDLK_ESCAPE);
    ASSERT_EQ(game.Scene(), gsMenu);
    ToSingleTopics(game);
    EXPECT_EQ(b.Category.CategoryIdx(), 2);
    EXPECT_EQ(b.List.SelRow(), 6);
    EXPECT_EQ(topics.ChosenTopic()->Name, "Actors");
    game.KeyDown(SDLK_ESCAPE);
    ClickLink(game, game.Form().Area<TMenuArea>().PlayNowLink);
    ClickLink(game, game.Form().Area<TLastBulletArea>().LastBulletLink);
    ASSERT_EQ(game.Scene(), gsLastBulletTopicSel);
    EXPECT_EQ(topics.ChosenTopic()->Name, "Actors");
    EXPECT_TRUE(Errors(game).empty()) << Errors(game);
}

TEST(BrowserGame, ScrollWithTheWheelTheKeysAndTheArrows) {
    HarnessOptions options;
    options.Prepare = [](const fs::path& folder) { WritePlayerTopics(folder, 40); };
    GameHarness game(options);
    ToSingleTopics(game);
    TTopicBrowser& b = Topics(game).Browser;
    for (int i = 0; i < 7; ++i) game.KeyDown(SDLK_TAB);  // Tab steps through the categories
    ASSERT_EQ(b.Category.CategoryIdx(), kMyTopicsCategory);
    EXPECT_TRUE(Topics(game).MakeTopicLink.Visible());
    EXPECT_TRUE(b.MakeTopicBalloon.Shown());
    EXPECT_EQ(b.List.LastLine(kMyTopicsCategory), 40);
    EXPECT_EQ(Topics(game).ChosenTopic()->Name, TopicName(0));

    const SDL_Point over = RowPoint(b.List, 3);
    game.Wheel(over.x, over.y, -1);  // toward the player: further down the list
    EXPECT_EQ(b.List.TopItem(), 3);
    game.Wheel(over.x, over.y, -5);
    EXPECT_EQ(b.List.TopItem(), 13);
    game.Wheel(over.x, over.y, 2);
    EXPECT_EQ(b.List.TopItem(), 9);
    game.Wheel(20, 20, -3);  // far from the list
    EXPECT_EQ(b.List.TopItem(), 9);
    EXPECT_EQ(Topics(game).ChosenTopic()->Name, TopicName(0));

    game.KeyDown(SDLK_DOWN);
    EXPECT_EQ(b.List.SelectedIdx(), 2);
    EXPECT_EQ(b.List.TopItem(), 2);  // back in sight
    game.KeyDown(SDLK_END);
    EXPECT_EQ(b.List.SelectedIdx(), 40);
    EXPECT_EQ(b.List.TopItem(), 33);
    game.KeyDown(SDLK_PAGEUP);
    EXPECT_EQ(b.List.SelectedIdx(), 33);

    // Holding the up arrow: a push at once, then every 200 ms.
    const int x = b.UpArrow.Left + 20, y = b.UpArrow.Top + 5;
    game.MouseMove(x, y);
    game.MouseDown(x, y);
    game.Step(22);
    EXPECT_EQ(b.List.SelectedIdx(), 29);
    game.MouseUp(x, y);
    game.Step(30);
    EXPECT_EQ(b.List.SelectedIdx(), 29);
    const auto chosen = Topics(game).ChosenTopic();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->Type, TTopicTypes::tpMyTopics);
    EXPECT_EQ(chosen->FileName, game.Form().Folders.myTopics / (TopicName(28) + ".lsp"));
    EXPECT_TRUE(Errors(game).empty()) << Errors(game);
}

// A folder a player has had for years: stray files, broken copies, links,
// odd names and a thousand topics. The good ones are listed, the game goes on.
TEST(BrowserGame, ASpoiltTopicFolderAndAThousandTopics) {
    HarnessOptions options;
    options.Prepare = [](const fs::path& folder) {
        const fs::path my = folder / "TOPIC";
        WritePlayerTopics(folder, 1000);
        topics_test::writeBytes(my / "Short.lsp", std::string(100, 'x'));
        topics_test::writeBytes(my / "Empty.lsp", "");
        topics_test::writeBytes(my / "Almost.lsp", std::string(kTopicFileSize - 1, '\0'));
        topics_test::writeBytes(my / "A\x01" "b.lsp", std::string(kTopicFileSize, '\0'));
        topics_test::writeBytes(my / "A\xE9t\xE9.lsp", std::string(kTopicFileSize, '\0'));
        fs::create_symlink(my / (TopicName(1) + ".lsp"), my / "AAA Link.lsp");
        fs::create_symlink("/etc/passwd", my / "AAA Passwd.lsp");
        fs::create_directory(my / "AAA Folder.lsp");
    };
    GameHarness game(options);
    EXPECT_TRUE(Errors(game).empty()) << Errors(game);
    ToSingleTopics(game);
    TTopicBrowser& b = Topics(game).Browser;
    b.Category.SetCategoryIdx(kMyTopicsCategory);
    const TTopicList& list = b.List;
    ASSERT_EQ(list.LastLine(kMyTopicsCategory), 150);
    for (int line = 1; line <= 150; ++line)
        ASSERT_EQ(list.Line(kMyTopicsCategory, line).Topic, TopicName(line - 1)) << line;

    // Down to the end and back by the keys and the wheel, a frame each time.
    for (int i = 0; i < 160; ++i) {
        game.KeyDown(i % 2 ? SDLK_DOWN : SDLK_PAGEDOWN);
        game.Step();
    }
    EXPECT_EQ(list.SelectedIdx(), 150);
    const SDL_Point over = RowPoint(list, 4);
    for (int i = 0; i < 80; ++i) {
        game.Wheel(over.x, over.y, 1);
        game.Step();
    }
    EXPECT_EQ(list.TopItem(), 1);
    EXPECT_EQ(Topics(game).ChosenTopic()->Name, TopicName(149));
    EXPECT_TRUE(Errors(game).empty()) << Errors(game);
}

TEST(BrowserGame, TheMapShowsTheBrowserOnItsPanel) {
    GameHarness game;
    ToSingleTopics(game);
    TTopicBrowser& b = Topics(game).Browser;
    ClickAt(game, RowPoint(b.List, 4));  // "90's and 00's Songs"
    game.Form().GameScene.SetValue(gsMapTopicSel);
    game.Step(2);
    EXPECT_EQ(game.Form().PanelPicture->FileName(), "MapTopicSelBG.dat");
    EXPECT_EQ(b.Category.Left, 232);
    EXPECT_EQ(b.List.Left, 234);
    EXPECT_EQ(b.List.Top, 151);
    EXPECT_EQ(b.DownArrow.Top, 304);
    EXPECT_TRUE(b.List.DarkSelector);
    EXPECT_EQ(Topics(game).ChosenTopic()->Name, "90's and 00's Songs");
    // The map's routing reaches the browser too.
    ClickAt(game, RowPoint(b.List, 8));
    EXPECT_EQ(Topics(game).ChosenTopic()->Name, "All-time Singers");
    game.Form().GameScene.SetValue(gsSingleTopicSel);
    EXPECT_EQ(b.List.Left, 462);
    EXPECT_FALSE(b.List.DarkSelector);
    EXPECT_TRUE(Errors(game).empty()) << Errors(game);
}

// With no topic to choose (an empty "My Topics"), the no-topic message goes
// over the selection and back to it.
TEST(BrowserGame, NoTopicChosenAndItsMessage) {
    GameHarness game;
    ToSingleTopics(game);
    TTopicArea& topics = Topics(game);
    topics.Browser.Category.SetCategoryIdx(kMyTopicsCategory);
    EXPECT_FALSE(topics.ChosenTopic());
    topics.ShowNoTopicMessage(gsSingleTopicSel);
    game.Step(2);
    EXPECT_EQ(game.Scene(), gsNoTopicMessage);
    EXPECT_EQ(game.Form().PanelPicture->FileName(), "NoTopic.dat");
    game.KeyDown(SDLK_RETURN);
    EXPECT_EQ(game.Scene(), gsSingleTopicSel);
    EXPECT_EQ(topics.Browser.Category.CategoryIdx(), kMyTopicsCategory);
    EXPECT_TRUE(Errors(game).empty()) << Errors(game);
}

TEST(BrowserGame, AnotherPlayerStartsFromTheFirstCategory) {
    GameHarness game;
    game.Form().SelectedPlayerName = "ANN";
    ToSingleTopics(game);
    TTopicBrowser& b = Topics(game).Browser;
    b.Category.SetCategoryIdx(5);
    game.KeyDown(SDLK_ESCAPE);
    ToSingleTopics(game);
    EXPECT_EQ(b.Category.CategoryIdx(), 5);  // the same player
    game.KeyDown(SDLK_ESCAPE);
    game.Form().SelectedPlayerName = "BOB";
    ToSingleTopics(game);
    EXPECT_EQ(b.Category.CategoryIdx(), 1);
    EXPECT_TRUE(b.CategoryBalloon.Shown());
}
