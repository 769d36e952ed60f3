#pragma once
// What the career's tests in the real game share: a prepared save, the way
// from the menu onto the map, the level's start past the uncle's words, and
// playing rounds won or lost.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>

#include "GameHarness.hpp"
#include "TopicFile.hpp"
#include "modes/career/CareerArea.hpp"
#include "records/GameSaveClass.hpp"
#include "records/HallOfFameArea.hpp"
#include "story/NarrationArea.hpp"

namespace sagerun::careertest {

namespace fs = std::filesystem;


inline constexpr const char* kPlayer = "TESTER";

inline void ClickLink(GameHarness& game, const TGameLink& link) {
    ASSERT_TRUE(link.Visible()) << "the link is hidden";
    game.Click(link.Left + link.Width / 2, link.Top + link.Height / 2);
}

inline TCareerArea& Career(GameHarness& game) {
    return game.Form().Area<TCareerArea>();
}

// A one-phrase topic, so the tests know what to shoot.
inline void WriteTopic(const fs::path& folder) {
    const std::pair<std::string, std::string> rows[] = {{"RED", "RIVER"}};
    writeTopicFile(folder / "DATA" / "DEFTOPIC" / "One Phrase.lsd", entriesFromRows(rows));
}

// A career saved before `level`, with `item` in the first slot.
inline HarnessOptions SavedAt(int level, std::int32_t money = 500, int restarts = 10,
                              TItemIconKind item = TItemIconKind::ikGun) {
    HarnessOptions options;
    options.Prepare = [=](const fs::path& folder) {
        WriteTopic(folder);
        TGameSave save;
        save.SavePath = folder / "SAVE";
        fs::create_directories(save.SavePath);
        save.Level = level;
        save.Money = money;
        save.RestartsLeft = restarts;
        save.Item1 = item;
        save.DateDay = 28;
        save.DateMonth = 2;
        save.DateYear = 1860;
        save.TopicType = TTopicTypes::tpDefault;
        save.TopicName = "ONE PHRASE";
        save.TopicFileName = "One Phrase.lsd";
        ASSERT_EQ(save.WriteSave(kPlayer).Status, RecordStatus::Ok);
    };
    return options;
}

inline fs::path SaveFile(GameHarness& game) {
    return game.Form().Folders.save / (std::string(kPlayer) + ".sav");
}

inline std::string FileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline TGameSave ReadSave(GameHarness& game) {
    TGameSave save;
    save.SavePath = game.Form().Folders.save;
    EXPECT_EQ(save.LoadSave(kPlayer).Status, RecordStatus::Ok);
    return save;
}

// From the menu into a saved career, on the map.
inline void ContinueCareer(GameHarness& game) {
    ClickLink(game, game.Form().Area<TCareerArea>().RowdysCareerLink);
    ASSERT_EQ(game.Scene(), gsContinueCareerConfirm) << SceneName(game.Scene());
    ClickLink(game, Career(game).ContinueCareerLink);
    ASSERT_EQ(game.Scene(), gsMap) << SceneName(game.Scene());
}

// Clicks the story's link once it shows again.
inline void NextStoryPage(GameHarness& game) {
    game.Step(12);
    ClickLink(game, Career(game).ClickHereLink);
}

// Shoots the phrase of every live round until the scene changes away from
// the round (or the frames run out); `each` looks on after every frame.
inline void WinRounds(GameHarness& game, int maxFrames = 6000,
                      const std::function<void()>& each = {}) {
    auto step = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            game.Step();
            if (each) each();
        }
    };
    for (int frame = 0; frame < maxFrames && game.Scene() == gsMainGame; ++frame) {
        if (game.Round().RoundState() == TRoundState::rsLive && game.Round().Keyboard.Enabled) {
            // One shot at a time: a letter typed while the hero shoots waits
            // for nobody.
            for (char c : game.PhraseLetters()) {
                if (game.Round().RoundState() != TRoundState::rsLive) break;
                game.Type(std::string(1, c));
                step(15);
            }
        }
        step(1);
    }
}

inline TNarrationArea& Narration(GameHarness& game) {
    return game.Form().Area<TNarrationArea>();
}

// A click on the sky of the place: nothing there but the narrator's ear.
inline void ClickTheSky(GameHarness& game) {
    game.Click(320, 60);
}

// Waits until the level's narrator may be sent away, then clicks.
inline void SendNarratorAway(GameHarness& game) {
    TNarrator& narrator = Narration(game).LevelNarrator;
    for (int f = 0; f < 300 && !(narrator.Phase() == 2 && narrator.MayHide()); ++f) game.Step();
    ASSERT_TRUE(narrator.MayHide()) << "the narrator never settled";
    ClickTheSky(game);
    ASSERT_EQ(narrator.Phase(), 3) << "the click did not send him away";
}

// The map's start link, past the uncle's words of an ordinary level.
inline void StartLevel(GameHarness& game) {
    ClickLink(game, Career(game).MapStartLink);
    if (game.Scene() == gsMainGame && Narration(game).LevelNarrator.IsShowing())
        SendNarratorAway(game);
}

// Misses until the bullets run out and the loss has been told.
inline void LoseLevel(GameHarness& game) {
    ASSERT_TRUE(game.RunUntilLive());
    for (int n = 0; n < 6; ++n) {
        game.Type(std::string(1, game.MissingLetter(n)));
        game.Step(20);
    }
}

// Fills the coin scale, so the next won round ends the level.
inline void FillScale(GameHarness& game) {
    TCareerArea& career = Career(game);
    career.Prizes->CoinScale.AddMoney(career.LevelData.ScaleTarget);
    game.Step(60);
    ASSERT_TRUE(career.Prizes->CoinScale.IsFull());
}

// Whether the career table holds the player with that money.
inline bool InCareerTable(GameHarness& game, std::int32_t money) {
    const auto& scores = game.Form().Area<THallOfFameArea>().HighScores;
    for (int k = 1; k <= kHallOfFameEntries; ++k)
        if (scores.Entry(hfCareer, k).Name == kPlayer && scores.Entry(hfCareer, k).Score == money)
            return true;
    return false;
}


}  // namespace sagerun::careertest
