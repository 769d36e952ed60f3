// The players, the options and the hall of fame through the real game: the
// first start, the player dialogs, the options screen from the menu and from
// a round, the recording of a game's result, a second start on the same
// folder, and what a damaged file means to the player and to the disk.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../records/RecordTestKit.hpp"
#include "GameHarness.hpp"
#include "records/GameSaveClass.hpp"
#include "records/GameOptionsClass.hpp"
#include "records/HighScoresClass.hpp"
#include "records/NameListClass.hpp"

using namespace sagerun;
using records_test::Bytes;
using records_test::readBytes;
using records_test::writeBytes;
namespace fs = std::filesystem;

namespace {

// ASSERT_TRUE returns from this helper only: a hidden or disabled link fails with its ImageName
// and gets no click, but the calling test goes on.
void ClickLink(GameHarness& game, const TGameLink& link) {
    ASSERT_TRUE(link.Visible() && link.Enabled) << link.ImageName;
    game.Click(link.Left + link.Width / 2, link.Top + link.Height / 2);
}

void ClickBox(GameHarness& game, const TGameCheckBox& box) {
    game.Click(box.Left + 5, box.Top + 5);
}

// No player can bear the text used for "none selected", since the name entry lets through only
// A-Z, 0-9 and spaces.
std::string Welcome(GameHarness& game) {
    return game.Form().SelectedPlayerName.value_or("(nobody)");
}

TPlayersArea& Players(GameHarness& game) { return game.Form().Area<TPlayersArea>(); }

// The names of "Names.dat", slot by slot ("" for a free slot).
std::vector<std::string> NamesOnDisk(const fs::path& folder) {
    const std::string s = readBytes(folder / "Names.dat");
    // The decoder is given a pointer into s, so s must stay alive through the call.
    const auto d = decodeNameList({reinterpret_cast<const std::uint8_t*>(s.data()), s.size()});
    // Index 0 here is the slot that NameList.Name and PlayerIndex call 1.
    return {d.Record.Names.begin(), d.Record.Names.end()};
}

TGameOptions OptionsOnDisk(const fs::path& folder) {
    const std::string s = readBytes(folder / "Options.dat");
    EXPECT_EQ(s.size(), kOptionsRecordSize);
    return decodeOptions({reinterpret_cast<const std::uint8_t*>(s.data()), s.size()}).Options;
}

THighScoreTable TableOnDisk(const fs::path& file) {
    const std::string s = readBytes(file);
    EXPECT_EQ(s.size(), kHighScoreRecordSize);
    return decodeHighScoreTable({reinterpret_cast<const std::uint8_t*>(s.data()), s.size()}).Table;
}

// The pixels of a rectangle of the back surface, to tell whether something
// was drawn there.
std::vector<Uint32> Pixels(GameHarness& game, int x, int y, int w, int h) {
    std::vector<Uint32> p;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) p.push_back(game.PixelAt(i, j));
    return p;
}

}  // namespace

// With no players the start goes to the naming screen, and Names.dat appears only with the first
// name. Both namings end in the menu here, unlike a session that starts with players, where Return
// leads back to the list.
TEST(Players, FirstStartNamesThePlayerAndTheNextStartFindsHim) {
    HarnessOptions o;
    o.Players = {};
    GameHarness game(o);
    ASSERT_EQ(game.Scene(), gsAddPlayer);
    EXPECT_TRUE(Players(game).FirstRunNaming);
    EXPECT_FALSE(fs::exists(game.GameFolder() / "Names.dat")) << "no empty list is made";
    EXPECT_EQ(Welcome(game), "(nobody)");
    game.Step(3);

    game.Type("ann");
    EXPECT_EQ(Players(game).NameInput.Entry(), "ANN");
    game.KeyDown(SDLK_RETURN);
    ASSERT_EQ(game.Scene(), gsMenu);
    EXPECT_EQ(Welcome(game), "ANN");
    EXPECT_EQ(fs::file_size(game.GameFolder() / "Names.dat"), kNameListRecordSize);
    EXPECT_EQ(NamesOnDisk(game.GameFolder())[0], "ANN");

    // After the first naming a new player goes straight to the menu too.
    ClickLink(game, game.Form().Area<TMenuArea>().ChangePlayerLink);
    ASSERT_EQ(game.Scene(), gsUserSelect);
    ClickLink(game, Players(game).NewUserLink);
    ASSERT_EQ(game.Scene(), gsAddPlayer);
    game.Type("Bob");
    ClickLink(game, Players(game).OKNameLink);
    EXPECT_EQ(game.Scene(), gsMenu);
    EXPECT_EQ(Welcome(game), "BOB");
    // Players are counted from 1 here: BOB is the second name, at index 1 in the list read from
    // disk.
    EXPECT_EQ(OptionsOnDisk(game.GameFolder()).PlayerIndex, 2);

    ClickLink(game, game.Form().Area<TMenuArea>().QuitLink);
    ClickLink(game, game.Form().Area<TMenuArea>().QuitProgOKLink);
    ASSERT_TRUE(game.Closed());

    ASSERT_TRUE(game.Restart());
    EXPECT_EQ(game.Scene(), gsMenu);
    EXPECT_FALSE(Players(game).FirstRunNaming);
    EXPECT_EQ(Welcome(game), "BOB");
    EXPECT_EQ(Players(game).NameList.Name(1), "ANN");
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(game.Messages().Errors.empty()) << game.Messages().Errors.front();
}

// The game killed right after the naming: nothing waited for the quit.
TEST(Players, APlayerAddedBeforeAKillIsThereAtTheNextStart) {
    HarnessOptions o;
    o.Players = {};
    GameHarness game(o);
    game.Type("cat");
    game.KeyDown(SDLK_RETURN);
    ASSERT_TRUE(game.Restart());  // no Shutdown
    EXPECT_EQ(game.Scene(), gsMenu);
    EXPECT_EQ(Welcome(game), "CAT");
}

TEST(Players, TheNameEntry) {
    struct Case {
        std::string typed;
        std::string added;  // "" when nothing new is added
        std::string selected;
    };
    const std::vector<Case> cases = {
        {"pat", "PAT", "PAT"},
        {"   ", "PLAYER", "PLAYER"},                        // blank: the default name
        {"", "PLAYER", "PLAYER"},
        {"  Jo Ann  ", "JO ANN", "JO ANN"},                  // typed between spaces
        {"abcdefghijklmnop", "ABCDEFGHIJKL", "ABCDEFGHIJKL"},  // 12 characters at most
        {"d'Art-agnan!", "DARTAGNAN", "DARTAGNAN"},        // only A-Z, 0-9 and space
        {"tester", "", "TESTER"},                           // there already: nothing changes
    };
    // Each row gets a fresh game, because a name added by one row would take slot 3 from the next.
    // The entry trims outer spaces, drops characters it doesn't allow and stops at 12: sixteen
    // letters become ABCDEFGHIJKL, and d'Art-agnan! loses three characters to become DARTAGNAN.
    for (const Case& c : cases) {
        HarnessOptions o;
        o.Players = {"TESTER", "ZED"};
        GameHarness game(o);
        auto& players = Players(game);
        // ZED is selected first so that the row for a known name can be told apart: typing
        // "tester" must leave ZED selected and not move the selection to the existing slot.
        players.NameList.SetPreferred(2);
        ClickLink(game, game.Form().Area<TMenuArea>().ChangePlayerLink);
        ClickLink(game, players.NewUserLink);
        game.Type(c.typed);
        game.Step(2);
        game.KeyDown(SDLK_RETURN);
        EXPECT_EQ(game.Scene(), gsUserSelect) << c.typed;
        EXPECT_EQ(players.NameList.Name(3), c.added) << c.typed;
        // The selected column is used only by rows that add a name; where added is empty, ZED is
        // expected.
        EXPECT_EQ(players.NameList.SelectedName(), c.added.empty() ? "ZED" : c.selected) << c.typed;
        EXPECT_EQ(NamesOnDisk(game.GameFolder())[2], c.added) << c.typed;
    }
}

TEST(Players, EscapeCancelsTheNameAndAFullListTakesNoMore) {
    HarnessOptions o;
    o.Players = {"A", "B", "C", "D", "E"};
    GameHarness game(o);
    auto& players = Players(game);
    ClickLink(game, game.Form().Area<TMenuArea>().ChangePlayerLink);
    ClickLink(game, players.NewUserLink);
    game.Type("ff");
    game.KeyDown(SDLK_ESCAPE);
    EXPECT_EQ(game.Scene(), gsUserSelect);
    EXPECT_TRUE(players.NameList.Name(6).empty());

    ClickLink(game, players.NewUserLink);
    game.Type("f");
    game.KeyDown(SDLK_BACKSPACE);
    // The name field must open empty after the cancelled FF, and Backspace must remove the F, or
    // slot 6 would hold more than G.
    game.Type("g");
    ClickLink(game, players.OKNameLink);
    EXPECT_EQ(players.NameList.Name(6), "G");
    EXPECT_FALSE(players.NewUserLink.Visible()) << "six players: no new name";
}

TEST(Players, SelectingDeletingAndTheFilesOfADeletedPlayer) {
    HarnessOptions o;
    o.Players = {"ANN", "BOB", "CAT"};
    // Prepare fills the game folder before the game starts, so these files are there when it first
    // reads the player's save.
    o.Prepare = [](const fs::path& f) {
        // Real saves: the game reads the player's at start-up.
        TGameSave career;
        career.SavePath = f / "SAVE";
        fs::create_directories(career.SavePath);
        career.WriteSave("BOB");
        writeBytes(f / "SAVE" / "BOB_RandomList.dat", "list");
        career.WriteSave("ANN");
        writeBytes(f / "elsewhere", "keep");
        // CAT's list is a link to a file outside SAVE, for the check below that deleting a player
        // neither removes the link nor reaches through it.
        fs::create_symlink(f / "elsewhere", f / "SAVE" / "CAT_RandomList.dat");
    };
    GameHarness game(o);
    auto& players = Players(game);
    const fs::path save = game.GameFolder() / "SAVE";
    ClickLink(game, game.Form().Area<TMenuArea>().ChangePlayerLink);
    ASSERT_EQ(game.Scene(), gsUserSelect);

    // A click on a name selects it; on an empty line it keeps the selection.
    game.Click(100, 274 + 22 + 8);
    // Names stand in rows of 22 pixels from y 274: the click at 274 + 22 + 8 = 304 falls in row 2,
    // BOB. The next one, at 392, falls in row 6, which is empty with three players.
    EXPECT_EQ(players.NameList.SelectedName(), "BOB");
    EXPECT_EQ(Welcome(game), "BOB");
    game.Click(100, 274 + 5 * 22 + 8);
    EXPECT_EQ(players.NameList.SelectedName(), "BOB");

    // Deleting takes two steps, and nothing may leave the disk before the second: after Cancel
    // BOB's save must still exist.
    ClickLink(game, players.DeleteUserLink);
    ASSERT_EQ(game.Scene(), gsDelUserConfirm);
    ClickLink(game, players.DelUserCancelLink);
    EXPECT_EQ(game.Scene(), gsUserSelect);
    EXPECT_TRUE(fs::exists(save / "BOB.sav"));

    ClickLink(game, players.DeleteUserLink);
    ClickLink(game, players.DelUserOKLink);
    EXPECT_EQ(game.Scene(), gsUserSelect);
    EXPECT_FALSE(fs::exists(save / "BOB.sav"));
    EXPECT_FALSE(fs::exists(save / "BOB_RandomList.dat"));
    EXPECT_TRUE(fs::exists(save / "ANN.sav"));
    EXPECT_EQ(NamesOnDisk(game.GameFolder()), (std::vector<std::string>{"ANN", "CAT", "", "", "", ""}));
    EXPECT_EQ(Welcome(game), "CAT");  // the next one moved up into the selected slot

    // Deleting CAT leaves her link alone and what it points to.
    ClickLink(game, players.DeleteUserLink);
    ClickLink(game, players.DelUserOKLink);
    EXPECT_TRUE(fs::is_symlink(save / "CAT_RandomList.dat"));
    EXPECT_EQ(readBytes(game.GameFolder() / "elsewhere"), "keep");
    // CAT was the last name, so no one moves up into her slot and the selection goes back to ANN.
    EXPECT_EQ(Welcome(game), "ANN");

    // The last player deleted: Select names the default player.
    ClickLink(game, players.DeleteUserLink);
    ClickLink(game, players.DelUserOKLink);
    // An empty list has no selected player until Select is clicked, which then uses PLAYER, the
    // same name a blank entry gets.
    EXPECT_EQ(Welcome(game), "(nobody)");
    ClickLink(game, players.SelectUserLink);
    EXPECT_EQ(game.Scene(), gsMenu);
    EXPECT_EQ(Welcome(game), "PLAYER");
    EXPECT_TRUE(game.Messages().Errors.empty()) << game.Messages().Errors.front();
}

TEST(Players, AnotherPlayerSelectedIsAnnouncedOnce) {
    HarnessOptions o;
    o.Players = {"ANN", "BOB"};
    GameHarness game(o);
    std::vector<std::string> changes;
    Players(game).OnPlayerChanged.push_back([&](const std::string& n) { changes.push_back(n); });
    auto& slide = game.Form().Area<TLocationChooserArea>().Slide;
    // The slide has to leave its random choice first: only then can the checks tell a choice that
    // is kept, with the same player, from one that is reset, for BOB.
    slide.StepForward();  // ANN chose a place
    auto& change = game.Form().Area<TMenuArea>().ChangePlayerLink;
    ClickLink(game, change);
    game.KeyDown(SDLK_ESCAPE);  // the same player again
    EXPECT_FALSE(slide.RandomBGSelected());
    EXPECT_EQ(game.Scene(), gsMenu);
    ClickLink(game, change);
    game.Click(100, 274 + 22 + 8);
    game.KeyDown(SDLK_RETURN);
    EXPECT_EQ(game.Scene(), gsMenu);
    // The click on BOB and the Return that follows count as one change, and leaving with the same
    // player counts as none.
    EXPECT_EQ(changes, std::vector<std::string>{"BOB"});
    EXPECT_TRUE(slide.RandomBGSelected());  // BOB starts from "any place"
    EXPECT_EQ(OptionsOnDisk(game.GameFolder()).PlayerIndex, 2);
}

TEST(Options, ChangedFromTheRoundsPanelMenuAreAppliedAtOnceAndKept) {
    GameHarness game;
    auto& form = game.Form();
    auto& options = form.Area<TOptionsArea>();
    game.StartRound();
    ClickLink(game, form.Round->PanelMenuLink);
    ClickLink(game, form.Area<TPauseArea>().GameMenuOptionsLink);
    ASSERT_EQ(game.Scene(), gsOptions);
    EXPECT_TRUE(options.SoundCheckBox.Checked);
    EXPECT_EQ(options.MusicScroll.Position(), 4);

    // Mute is the opposite of the check box: unticking Sound sets Mute. The change reaches
    // Options.dat at once, before Done is clicked.
    ClickBox(game, options.SoundCheckBox);
    EXPECT_TRUE(game.Sounds().Mute);
    EXPECT_FALSE(OptionsOnDisk(game.GameFolder()).Sound);
    for (int i = 0; i < 4; ++i) ClickLink(game, options.MusicDownLink);  // 4 → 1, once more stays
    // The volumes in these tests fit position * 100 / 7, rounded: 1 gives 14, 2 gives 29 and 7
    // gives 100.
    EXPECT_EQ(game.Music().Volume(), 14);
    EXPECT_EQ(OptionsOnDisk(game.GameFolder()).MusicVolume, 1);
    ClickLink(game, options.SoundUpLink);
    // One click up reaches position 7 although the sound is muted: volume and mute are kept apart,
    // and both must survive the restart below.
    EXPECT_EQ(game.Sounds().Volume, 100);
    ClickBox(game, options.FullScreenCheckBox);
    EXPECT_TRUE(form.IsFullScreen());
    ClickBox(game, options.MusicCheckBox);
    EXPECT_TRUE(game.Music().Mute());
    game.Step(2);
    ClickLink(game, options.OptionsDoneLink);
    // Done leads back to where the options were opened, here the round and not the menu.
    EXPECT_EQ(game.Scene(), gsMainGame);
    EXPECT_TRUE(game.Music().Mute());

    const TGameOptions kept = OptionsOnDisk(game.GameFolder());
    // Listing the flags as ints lets one check show all five values at once: sound and music off,
    // volumes 7 and 1, full screen on.
    EXPECT_EQ(std::vector<int>({kept.Sound, kept.Music, kept.SFXVolume, kept.MusicVolume, kept.FullScreen}),
              std::vector<int>({0, 0, 7, 1, 1}));

    ASSERT_TRUE(game.Restart());  // as after a kill: no save on closing
    EXPECT_TRUE(game.Sounds().Mute);
    EXPECT_EQ(game.Sounds().Volume, 100);
    EXPECT_TRUE(game.Music().Mute());
    EXPECT_EQ(game.Music().Volume(), 14);
    EXPECT_TRUE(game.Form().IsFullScreen());
}

TEST(Options, MusicOnAgainPlaysTheMenusTrackOrWaitsForTheRound) {
    GameHarness game;
    auto& form = game.Form();
    auto& options = form.Area<TOptionsArea>();
    ClickLink(game, form.Area<TMenuArea>().OptionsLink);
    ClickBox(game, options.MusicCheckBox);
    EXPECT_TRUE(game.Music().Paused());
    ClickBox(game, options.MusicCheckBox);
    EXPECT_FALSE(game.Music().Paused());
    EXPECT_EQ(game.Music().CurrentTrack(), mtMenu);
    ClickLink(game, options.OptionsDoneLink);

    // A round played without music gets its own track when music comes back.
    ClickLink(game, form.Area<TMenuArea>().OptionsLink);
    ClickBox(game, options.MusicCheckBox);
    ClickLink(game, options.OptionsDoneLink);
    game.StartRound();
    ClickLink(game, form.Round->PanelMenuLink);
    ClickLink(game, form.Area<TPauseArea>().GameMenuOptionsLink);
    ClickBox(game, options.MusicCheckBox);
    // Two things hold the music back: the box was off, and the round under the options is frozen.
    // Ticking the box lifts the first, and only Done, which returns to the round, lifts the
    // second.
    EXPECT_TRUE(game.Music().Paused()) << "the round is frozen";
    ClickLink(game, options.OptionsDoneLink);
    EXPECT_EQ(game.Scene(), gsMainGame);
    EXPECT_FALSE(game.Music().Paused());
    // The round began with music off, and the menu's track was the last one heard; the track must
    // come from this round's rules, not from what played before.
    EXPECT_EQ(game.Music().CurrentTrack(), TrackOfKind(form.Rules().RoundMusic(*form.Round)));
}

TEST(HallOfFame, AGameOverResultEntersItsTableInRankOrder) {
    GameHarness game;
    auto& form = game.Form();
    auto& over = form.Area<TGameOverArea>();
    auto& hall = form.Area<THallOfFameArea>();

    // 1600 falls between 1750 and 1500 in the starting table, which makes it place 3; places count
    // from 1, hence index 2 in the table read from disk.
    over.ShowGameOver(hfSinglePlayer, 1600, [] {});
    ASSERT_EQ(game.Scene(), gsGameOver);
    EXPECT_TRUE(over.Claim().Qualifies);
    EXPECT_EQ(over.Claim().Place, 3);
    EXPECT_FALSE(over.ClickHereLink.Visible());
    EXPECT_TRUE(over.GameOverToMenuLink.Visible());
    game.Step(2);
    const auto withSign = Pixels(game, 320, 325, 226, 36);
    // Recorded at once: a game closed on this screen keeps it.
    EXPECT_EQ(TableOnDisk(game.GameFolder() / "1Player.hsd")[2], (THighScoreEntry{"TESTER", 1600}));

    // Less than his own entry: no sign, nothing changes.
    game.KeyDown(SDLK_ESCAPE);
    EXPECT_EQ(game.Scene(), gsMenu);
    over.ShowGameOver(hfSinglePlayer, 1200, [] {});
    EXPECT_FALSE(over.Claim().Qualifies);
    game.Step(2);
    EXPECT_NE(Pixels(game, 320, 325, 226, 36), withSign) << "no sign without an entry";
    game.KeyDown(SDLK_ESCAPE);

    ClickLink(game, form.Area<TMenuArea>().HallOfFameLink);
    ASSERT_EQ(game.Scene(), gsHallOfFame);
    EXPECT_EQ(hall.HallOfFameTable, 0);
    ClickLink(game, hall.HOFNextModeLink);
    EXPECT_EQ(hall.HallOfFameTable, 1);
    std::vector<std::string> rows;
    for (int k = 1; k <= 4; ++k) rows.push_back(hall.HighScores.RowText(hfSinglePlayer, k));
    EXPECT_EQ(rows, (std::vector<std::string>{"1. ANONYMOUS - $2000", "2. ANONYMOUS - $1750",
                                              "3. TESTER - $1600", "4. ANONYMOUS - $1500"}));
    game.Step(2);

    // The next start shows the same table.
    ASSERT_TRUE(game.Restart());
    EXPECT_EQ(game.Form().Area<THallOfFameArea>().HighScores.RowText(hfSinglePlayer, 3),
              "3. TESTER - $1600");
}

TEST(HallOfFame, AResultRecordedWithoutTheScreenAndTheRowsDrawn) {
    GameHarness game;
    auto& form = game.Form();
    auto& hall = form.Area<THallOfFameArea>();
    // RecordResult enters the score without opening the game-over screen. The 7 wins tie with row
    // 3 and go below it, to place 4.
    const TScoreClaim claim = form.Area<TGameOverArea>().RecordResult(hfVersusComputer, 7);
    EXPECT_EQ(claim.Place, 3 + 1) << "equal scores keep their older entries ahead";
    EXPECT_EQ(hall.HighScores.RowText(hfVersusComputer, 4), "4. TESTER - 7 wins");

    // Each table draws its own title and rows.
    ClickLink(game, form.Area<TMenuArea>().HallOfFameLink);
    std::vector<std::vector<Uint32>> drawn;
    for (int t = 0; t < 3; ++t) {
        // A frame must be stepped before the pixels are read, and they must be read before the
        // click moves to the next table. The third click wraps around to table 0.
        game.Step(1);
        drawn.push_back(Pixels(game, 212, 135, 240, 220));
        ClickLink(game, hall.HOFNextModeLink);
    }
    EXPECT_EQ(hall.HallOfFameTable, 0);
    EXPECT_NE(drawn[0], drawn[1]);
    EXPECT_NE(drawn[1], drawn[2]);
}

// What a damaged file means: the bytes found at the start, what the player
// sees (one message box, the screen, his name, the sound), and what the disk
// holds afterwards.
TEST(DamagedFiles, WhatThePlayerSeesAndWhatIsLeftOnDisk) {
    // A slot takes 13 bytes, a length and up to 12 characters, so the second name starts at byte
    // 13. The case with ANNABELLELEEX stores a length of 13: it is reported, and the rewritten
    // file keeps the twelve letters that fit.
    const std::string twoNames = Bytes(84).str(0, "ANN").str(13, "BOB").text();
    // These differ from the defaults, so the expected results tell the two apart: sound position 2
    // gives 29 and player 2 is BOB, while the defaults give 86 and ANN.
    const std::string options = [] {
        TGameOptions o;
        o.FullScreen = false;
        o.SFXVolume = 2;
        o.PlayerIndex = 2;
        const auto b = encodeOptions(o);
        return std::string(b.begin(), b.end());
    }();
    const std::string defaultOptions = [] {
        const auto b = encodeOptions(TGameOptions{});
        return std::string(b.begin(), b.end());
    }();
    const std::string defaultCareer = [] {
        const auto b = encodeHighScoreTable(defaultHighScoreTable(hfCareer));
        return std::string(b.begin(), b.end());
    }();
    struct File {
        const char* name;
        std::string bytes;
    };
    struct Case {
        const char* what;
        std::vector<File> files;           // besides these: two players, options, no tables
        std::vector<const char*> told;     // pieces of the one message ({} for none)
        TGameSceneValues scene;            // where the game is after the start
        const char* player;                // the welcome line's name
        int soundVolume;                   // what the player hears
        std::vector<File> after;           // files afterwards ("" bytes: no file)
    };
    // A damaged player list keeps what can be read, as BOB is kept beside a bad first slot, while
    // damaged options and Career.hsd are replaced whole by defaults. An empty preferred slot is no
    // damage: byte 13 set to 5 points to a slot without a name, so the game greets ANN from slot 1
    // and keeps the volume of 29, with no message.
    const std::vector<Case> cases = {
        {"all good", {}, {}, gsMenu, "BOB", 29, {{"Names.dat", twoNames}, {"Options.dat", options}}},
        {"empty player list",
         {{"Names.dat", ""}},
         {"Names.dat.bad", "0 of its 84 bytes", "without players"},
         gsAddPlayer,
         "(nobody)",
         29,
         {{"Names.dat", ""}, {"Names.dat.bad", ""}}},
        {"a name that is a path",
         {{"Names.dat", Bytes(84).str(0, "../../X").str(13, "BOB").text()}},
         {"Names.dat.bad", "slot 1 is not a player name", "players it could read"},
         gsMenu,
         "BOB",
         29,
         {{"Names.dat", Bytes(84).str(13, "BOB").text()},
          {"Names.dat.bad", Bytes(84).str(0, "../../X").str(13, "BOB").text()}}},
        {"a name length over 12",
         {{"Names.dat", Bytes(84).str(0, "ANNABELLELEEX").str(13, "BOB").text()}},
         {"Names.dat.bad", "claims 13 characters"},
         gsMenu,
         "BOB",
         29,
         {{"Names.dat", Bytes(84).str(0, "ANNABELLELEE").str(13, "BOB").text()}}},
        {"the preferred slot empty",
         {{"Options.dat", std::string(options).replace(13, 1, "\x05")}},
         {},
         gsMenu,
         "ANN",
         29,
         {}},
        {"short options",
         {{"Options.dat", options.substr(0, 15)}},
         {"Options.dat.bad", "15 of its 16 bytes", "default options"},
         gsMenu,
         "ANN",
         86,
         {{"Options.dat", defaultOptions}, {"Options.dat.bad", options.substr(0, 15)}}},
        {"a volume out of range",
         {{"Options.dat", Bytes(16).u8(0, 1).i32(4, 9).i32(8, 3).text()}},
         {"Options.dat.bad", "a volume is 9"},
         gsMenu,
         "ANN",
         86,
         {{"Options.dat", defaultOptions}}},
        {"a negative score and a short table together with a bad name",
         {{"Career.hsd", Bytes(2080).str(0, "PAT").i32(2048, -5).text()},
          {"VsComp.hsd", "tiny"},
          {"Names.dat", Bytes(84).str(0, "A\x01").str(13, "BOB").text()}},
         {"Career.hsd.bad", "negative", "VsComp.hsd.bad", "4 of its 2080 bytes", "Names.dat.bad"},
         gsMenu,
         "BOB",
         29,
         {{"Career.hsd", defaultCareer}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HarnessOptions o;
        o.Players = {};
        o.Prepare = [&](const fs::path& f) {
            writeBytes(f / "Names.dat", twoNames);
            writeBytes(f / "Options.dat", options);
            // The case's files come last, so they overwrite the good ones just written.
            for (const File& file : c.files) writeBytes(f / file.name, file.bytes);
        };
        GameHarness game(o);
        game.Step(2);
        const auto& errors = game.Messages().Errors;
        if (c.told.empty()) {
            EXPECT_TRUE(errors.empty()) << errors.front();
        } else {
            // An ASSERT, since errors[0] is read next. The last case damages three files and must
            // still give a single message that names them all.
            ASSERT_EQ(errors.size(), 1u) << "one message box";
            for (const char* piece : c.told)
                EXPECT_NE(errors[0].find(piece), std::string::npos) << piece << " in: " << errors[0];
        }
        EXPECT_EQ(game.Scene(), c.scene);
        EXPECT_EQ(Welcome(game), c.player);
        EXPECT_EQ(game.Sounds().Volume, c.soundVolume);
        for (const File& file : c.after) {
            const fs::path p = game.GameFolder() / file.name;
            // A .bad copy is compared byte for byte even when it should be empty, as after the
            // empty player list. For other names an empty expectation means the file must not
            // exist.
            if (std::string_view(file.name).ends_with(".bad") || !file.bytes.empty()) {
                EXPECT_EQ(readBytes(p), file.bytes) << file.name;
            } else {
                EXPECT_FALSE(fs::exists(p)) << file.name;
            }
        }
        // The next start has nothing more to say.
        ASSERT_TRUE(game.Restart());
        // The first start has set aside or replaced what it couldn't read, so the second finds
        // only readable files.
        EXPECT_TRUE(game.Messages().Errors.empty()) << game.Messages().Errors.front();
    }
}

TEST(DamagedFiles, ALinkInPlaceOfThePlayerListIsSetAsideNotFollowed) {
    HarnessOptions o;
    o.Players = {};
    o.Prepare = [](const fs::path& f) {
        writeBytes(f / "theirs", Bytes(84).str(0, "EVE").text());
        // Were the link followed, EVE would be read as a player and the start would go to the menu
        // instead of the naming screen.
        fs::create_symlink(f / "theirs", f / "Names.dat");
    };
    GameHarness game(o);
    ASSERT_EQ(game.Messages().Errors.size(), 1u);
    EXPECT_NE(game.Messages().Errors[0].find("symbolic link"), std::string::npos);
    EXPECT_EQ(game.Scene(), gsAddPlayer);
    // The link itself is renamed, and its target stays where it was.
    EXPECT_TRUE(fs::is_symlink(game.GameFolder() / "Names.dat.bad"));
    game.Type("x");
    game.KeyDown(SDLK_RETURN);
    // Adding a player writes Names.dat; with the link still in that place, the new list could end
    // up in the other file.
    EXPECT_EQ(readBytes(game.GameFolder() / "theirs"), Bytes(84).str(0, "EVE").text());
    EXPECT_FALSE(fs::is_symlink(game.GameFolder() / "Names.dat"));
}
