// The random topic list dialog played through the game's event routing: a
// list built with the mouse and the keys, saved, played and found again after
// a restart; Cancel, Clear All and the three-topic rule; a list naming
// topics that are gone.

#include <gtest/gtest.h>

#include <set>

#include "BrowserPlay.hpp"

using namespace sagerun;
using namespace browser_test;
using topics_test::readBytes;
using topics_test::writeBytes;
namespace fs = std::filesystem;

namespace {

// The random category, then its edit link: the dialog opens over the screen.
TRandomListDialog& OpenDialog(GameHarness& game) {
    TTopicArea& topics = Topics(game);
    if (topics.Browser.Category.CategoryIdx() != kRandomListCategory)
        ClickLink(game, topics.SelectRandomTopicLink);
    EXPECT_EQ(topics.Browser.Category.CategoryIdx(), kRandomListCategory);
    EXPECT_TRUE(topics.RandomTopicEditLink.Visible());
    ClickLink(game, topics.RandomTopicEditLink);
    EXPECT_EQ(game.Form().Modal, &topics.RandomListDialog);
    EXPECT_TRUE(topics.RandomListDialog.IsOpen());
    game.Step();
    return topics.RandomListDialog;
}

void ClickButton(GameHarness& game, const TDialogButton& button) {
    game.Click(button.Bounds.x + button.Bounds.w / 2, button.Bounds.y + button.Bounds.h / 2);
}

// A game folder of our own, for more than one start of the game.
struct OwnFolder {
    OwnFolder() {
        folder = MakePrivateGameFolder(SAGERUN_GAME_DIR);
        fs::remove(folder / "fsdata" / "splash1.jpg");
        fs::remove(folder / "fsdata" / "splash2.jpg");
    }
    ~OwnFolder() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    HarnessOptions Options() const {
        HarnessOptions o;
        o.SourceFolder = folder;
        o.InPlace = true;
        return o;
    }
    fs::path folder;
};

}  // namespace

TEST(RandomListDialog, BuildAListPlayItAndFindItAfterARestart) {
    OwnFolder own;
    const fs::path listFile = own.folder / "SAVE" / "JOHN_RandomList.dat";
    {
        GameHarness game(own.Options());
        game.Form().SelectedPlayerName = "JOHN";
        ToSingleTopics(game);
        TRandomListDialog& dialog = OpenDialog(game);
        EXPECT_TRUE(dialog.Model.Lines.empty());  // John never saved a list

        // The mouse: open MUSIC, double-click its first topic, pick the
        // second and press ">>".
        ClickAt(game, dialog.TreeRowPoint(0));
        ASSERT_EQ(dialog.Model.VisibleRows().size(), 7u + 6u);
        ClickAt(game, dialog.TreeRowPoint(1));
        EXPECT_TRUE(dialog.Model.Lines.empty());  // one click only selects
        ClickAt(game, dialog.TreeRowPoint(1));
        game.Step();
        ClickAt(game, dialog.TreeRowPoint(2));
        ClickButton(game, dialog.AddButton);
        EXPECT_EQ(dialog.Model.Lines, (std::vector<std::string>{"70's Songs", "80's Songs"}));

        // Two are too few: Enter is Save & Close, and it is refused.
        game.KeyDown(SDLK_RETURN);
        EXPECT_TRUE(dialog.Prompt().Shown());
        EXPECT_EQ(dialog.Prompt().Text(), "Please add at least 3 topics in the right list");
        game.KeyDown(SDLK_RETURN);  // OK
        EXPECT_FALSE(dialog.Prompt().Shown());
        EXPECT_TRUE(dialog.IsOpen());
        EXPECT_FALSE(fs::exists(listFile));

        // The keys: down to the next topic, Space adds it, Alt+S saves.
        game.KeyDown(SDLK_DOWN);
        game.KeyDown(SDLK_SPACE);
        game.KeyDown(SDLK_s, KMOD_LALT);
        EXPECT_FALSE(dialog.IsOpen());
        EXPECT_EQ(game.Form().Modal, nullptr);
        EXPECT_EQ(readBytes(listFile), "70's Songs\r\n80's Songs\r\n90's and 00's Songs\r\n");

        // Played: each round draws one of the three.
        const auto chosen = Topics(game).ChosenTopic();
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->Type, TTopicTypes::tpRandomList);
        TRound& round = game.Round();
        game.Form().GameMode = gmSinglePlayer;
        TLevelPlan plan;
        plan.Topic = *chosen;
        plan.FuseTime = 300000;
        round.StartLevel(plan);
        game.Form().GameScene.SetValue(gsMainGame);
        const std::set<std::string> three{"70'S SONGS", "80'S SONGS", "90'S AND 00'S SONGS"};
        for (int i = 0; i < 6; ++i) {
            round.StartRound();
            EXPECT_TRUE(three.count(round.TopicCaption.Text())) << round.TopicCaption.Text();
            EXPECT_EQ(asciiUpper(round.WordList->LoadedFileName().stem().string()),
                      round.TopicCaption.Text());
        }
        EXPECT_TRUE(Errors(game).empty()) << Errors(game);
    }
    {
        GameHarness game(own.Options());  // the game started again
        game.Form().SelectedPlayerName = "JOHN";
        ToSingleTopics(game);
        TRandomListDialog& dialog = OpenDialog(game);
        EXPECT_EQ(dialog.Model.Lines,
                  (std::vector<std::string>{"70's Songs", "80's Songs", "90's and 00's Songs"}));
        game.KeyDown(SDLK_ESCAPE);
        EXPECT_FALSE(dialog.IsOpen());
        EXPECT_EQ(game.Scene(), gsSingleTopicSel);  // Esc closed only the dialog
        EXPECT_TRUE(Errors(game).empty()) << Errors(game);
    }
}

TEST(RandomListDialog, CancelClearAllAndDeleteKeepTheSavedListUntilSaved) {
    HarnessOptions options;
    const std::string saved = "Birds\r\nColors\r\nBoxers\r\nAnimals\r\n";
    options.Prepare = [&](const fs::path& folder) {
        writeBytes(folder / "SAVE" / "TESTER_RandomList.dat", saved);
    };
    GameHarness game(options);  // the harness player's list
    ToSingleTopics(game);
    const fs::path listFile = game.GameFolder() / "SAVE" / "TESTER_RandomList.dat";
    TRandomListDialog& dialog = OpenDialog(game);
    ASSERT_EQ(dialog.Model.Lines.size(), 4u);

    // Clear All asks first; No keeps the list, Yes empties it.
    game.KeyDown(SDLK_a, KMOD_LALT);
    ASSERT_TRUE(dialog.Prompt().Shown());
    EXPECT_EQ(dialog.Prompt().Text(), "Clear all selected topics in the list?");
    game.KeyDown(SDLK_n);
    EXPECT_EQ(dialog.Model.Lines.size(), 4u);
    ClickButton(game, dialog.ClearButton);
    ASSERT_TRUE(dialog.Prompt().Shown());
    game.KeyDown(SDLK_y);
    EXPECT_TRUE(dialog.Model.Lines.empty());
    ClickButton(game, dialog.ClearButton);  // an empty list: nothing to ask
    EXPECT_FALSE(dialog.Prompt().Shown());
    ClickButton(game, dialog.CancelButton);
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(readBytes(listFile), saved);

    // Deleting by the mouse and by the Delete key of the list.
    OpenDialog(game);
    ClickAt(game, dialog.ListRowPoint(1));
    EXPECT_FALSE(dialog.TreeHasFocus());
    ClickButton(game, dialog.DeleteButton);
    game.KeyDown(SDLK_DELETE);
    EXPECT_EQ(dialog.Model.Lines, (std::vector<std::string>{"Birds", "Animals"}));
    ClickButton(game, dialog.SaveButton);  // two: refused
    ASSERT_TRUE(dialog.Prompt().Shown());
    game.Click(320, 240);  // a click beside the prompt's button does nothing
    EXPECT_TRUE(dialog.Prompt().Shown());
    game.KeyDown(SDLK_ESCAPE);  // closes the note...
    EXPECT_TRUE(dialog.IsOpen());
    game.KeyDown(SDLK_ESCAPE);  // ...then the dialog
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(readBytes(listFile), saved);
    EXPECT_TRUE(Errors(game).empty()) << Errors(game);
}

// While the dialog is open nothing beneath it takes the mouse or the keys.
TEST(RandomListDialog, TheDialogIsModal) {
    GameHarness game;
    ToSingleTopics(game);
    TTopicArea& topics = Topics(game);
    TRandomListDialog& dialog = OpenDialog(game);
    const Uint32 outside = game.PixelAt(10, 470);
    ClickLink(game, game.Form().Area<TSingleArea>().SingleBackLink);
    game.KeyDown(SDLK_TAB);
    game.Step(5);
    EXPECT_EQ(game.Scene(), gsSingleTopicSel);
    EXPECT_EQ(topics.Browser.Category.CategoryIdx(), kRandomListCategory);
    EXPECT_EQ(game.PixelAt(10, 470), outside);  // the screen beneath is not drawn

    // The wheel scrolls the tree once it is longer than its box.
    for (int row = 6; row >= 0; --row) ClickAt(game, dialog.TreeRowPoint(row));
    game.Step(20);
    ASSERT_GT(dialog.Model.VisibleRows().size(), 17u);
    const SDL_Point first = dialog.TreeRowPoint(0);
    game.Wheel(first.x, first.y, -1);
    EXPECT_EQ(dialog.TreeRowPoint(0).y, first.y - 3 * TRandomListDialog::kRowHeight);
    game.KeyDown(SDLK_c, KMOD_LALT);
    EXPECT_FALSE(dialog.IsOpen());
    ClickLink(game, game.Form().Area<TSingleArea>().SingleBackLink);
    EXPECT_EQ(game.Scene(), gsMenu);
}

// A saved list naming topics that are gone: the dialog shows them, the
// rounds skip them and say so once.
TEST(RandomListDialog, ATopicThatIsGoneIsSkippedAndToldOnce) {
    HarnessOptions options;
    options.Prepare = [](const fs::path& folder) {
        writeBytes(folder / "SAVE" / "TESTER_RandomList.dat", "Gone Away\r\nBirds\r\nColors\r\n");
        writeBytes(folder / "DATA" / "MISCTOPIC" / "Colors.lsd", "broken");
    };
    GameHarness game(options);
    ToSingleTopics(game);
    TRandomListDialog& dialog = OpenDialog(game);
    EXPECT_FALSE(dialog.TopicExists("Gone Away"));
    EXPECT_TRUE(dialog.TopicExists("birds"));
    game.KeyDown(SDLK_ESCAPE);

    TRound& round = game.Round();
    game.Form().GameMode = gmSinglePlayer;
    TLevelPlan plan;
    plan.Topic = *Topics(game).ChosenTopic();
    plan.FuseTime = 300000;
    round.StartLevel(plan);
    game.Form().GameScene.SetValue(gsMainGame);
    for (int i = 0; i < 10; ++i) {
        round.StartRound();
        EXPECT_EQ(round.TopicCaption.Text(), "BIRDS");
    }
    const std::string told = Errors(game);
    auto count = [&told](const std::string& what) {
        int n = 0;
        for (auto at = told.find(what); at != std::string::npos; at = told.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("\"Gone Away\":"), 1) << told;
    EXPECT_EQ(count("\"Colors\":"), 1) << told;
    EXPECT_NE(told.find("Colors.lsd"), std::string::npos) << told;
}
