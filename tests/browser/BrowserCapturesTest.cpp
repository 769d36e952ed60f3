// Pictures of the topic browser and the random list dialog, for the eye:
// SAGERUN_BROWSER_CAPTURES=/some/folder build/tests/browser/browser_tests
//     --gtest_filter=BrowserCaptures.*

#include <gtest/gtest.h>

#include <cstdlib>

#include "BrowserPlay.hpp"

using namespace sagerun;
using namespace browser_test;
namespace fs = std::filesystem;

TEST(BrowserCaptures, ForTheEye) {
    const char* where = std::getenv("SAGERUN_BROWSER_CAPTURES");
    if (!where) GTEST_SKIP() << "set SAGERUN_BROWSER_CAPTURES to a folder to save the pictures";
    const fs::path out = where;
    fs::create_directories(out);
    HarnessOptions options;
    options.Prepare = [](const fs::path& folder) {
        WritePlayerTopics(folder, 30);
        topics_test::writeBytes(folder / "TOPIC" / "The Longest Topic Name A Player Ever Gave.lsp",
                                std::string(kTopicFileSize, '\0'));
        topics_test::writeBytes(folder / "SAVE" / "TESTER_RandomList.dat",
                                "Birds\r\nSoccer Clubs\r\nSongs of the Beatles\r\nGone Away\r\n");
    };
    GameHarness game(options);
    ToSingleTopics(game);
    TTopicArea& topics = Topics(game);
    TTopicBrowser& b = topics.Browser;
    auto save = [&](const char* name) {
        game.Step(13);  // long enough for the random list's arrow to show
        game.SaveFrame(out / name);
    };

    // The single player: the first category with its hint, a place chosen.
    ClickLink(game, game.Form().Area<TLocationChooserArea>().LocationUpLink);
    ClickAt(game, RowPoint(b.List, 5));
    save("single-songs.png");

    // Sports, scrolled down by the wheel, a topic chosen under the mouse.
    b.Category.SetCategoryIdx(4);
    const SDL_Point over = RowPoint(b.List, 3);
    game.Wheel(over.x, over.y, -4);
    ClickAt(game, RowPoint(b.List, 5));
    game.MouseMove(b.DownArrow.Left + 30, b.DownArrow.Top + 5);
    save("single-sports-scrolled.png");

    // Last Bullet: the player's own topics, the long name cut.
    game.KeyDown(SDLK_ESCAPE);
    ClickLink(game, game.Form().Area<TMenuArea>().PlayNowLink);
    ClickLink(game, game.Form().Area<TLastBulletArea>().LastBulletLink);
    b.Category.SetCategoryIdx(kMyTopicsCategory);
    game.KeyDown(SDLK_END);
    save("lastbullet-my-topics.png");
    b.Category.SetCategoryIdx(kRandomListCategory);
    save("lastbullet-random.png");

    // The career map's panel.
    b.Category.SetCategoryIdx(6);
    game.KeyDown(SDLK_DOWN);
    game.Form().GameScene.SetValue(gsMapTopicSel);
    save("map-topics.png");

    // The random list dialog: the tree open, a line chosen, a name gone.
    game.Form().GameScene.SetValue(gsSingleTopicSel);
    b.Category.SetCategoryIdx(kRandomListCategory);
    game.Step(2);
    ClickLink(game, topics.RandomTopicEditLink);
    TRandomListDialog& dialog = topics.RandomListDialog;
    ClickAt(game, dialog.TreeRowPoint(1));
    ClickAt(game, dialog.TreeRowPoint(0));
    ClickAt(game, dialog.TreeRowPoint(4));
    ClickAt(game, dialog.ListRowPoint(1));
    game.MouseMove(dialog.SaveButton.Bounds.x + 20, dialog.SaveButton.Bounds.y + 10);
    save("random-list.png");
    // Every category open, the tree scrolled down by the wheel.
    for (int row = 16; row >= 13; --row) ClickAt(game, dialog.TreeRowPoint(row));
    game.Step(20);
    const SDL_Point tree = dialog.TreeRowPoint(3);
    game.Wheel(tree.x, tree.y, -6);
    ClickAt(game, dialog.TreeRowPoint(23));  // "NBA Teams", the sixth row in sight
    save("random-list-scrolled.png");
    game.KeyDown(SDLK_a, KMOD_LALT);
    save("random-list-clear.png");
    game.KeyDown(SDLK_n);
    ClickAt(game, dialog.ListRowPoint(0));
    for (int i = 0; i < 2; ++i) game.KeyDown(SDLK_DELETE);
    game.KeyDown(SDLK_RETURN);
    save("random-list-too-few.png");
    game.KeyDown(SDLK_RETURN);
    game.KeyDown(SDLK_ESCAPE);

    // The message that no topic is chosen, over the selection.
    topics.ShowNoTopicMessage(gsSingleTopicSel);
    save("no-topic.png");
    EXPECT_TRUE(Errors(game).empty()) << Errors(game);
}
