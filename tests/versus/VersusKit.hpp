#pragma once
// Helpers of the versus harness tests: the way in from the menu, a chosen
// topic, clicks on links and keys, and stepping until something happens.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "GameHarness.hpp"
#include "modes/duel/DuelArea.hpp"

namespace sagerun::versustest {

namespace fs = std::filesystem;

inline void ClickLink(GameHarness& game, const TGameLink& link) {
    game.Click(link.Left + link.Width / 2, link.Top + link.Height / 2);
}

// Menu -> Play Now -> Versus.
inline void EnterSelection(GameHarness& game) {
    ASSERT_TRUE(game.RunUntilScene(gsMenu));
    ClickLink(game, game.Form().Area<TMenuArea>().PlayNowLink);
    ASSERT_EQ(game.Scene(), gsSecondMenu);
    ClickLink(game, game.Form().Area<TVersusArea>().VersusLink);
    ASSERT_EQ(game.Scene(), gsVsCharacterSel);
}

// What the topic browser would have chosen: a built-in topic.
inline void ChooseTopic(GameHarness& game, const std::string& file = "Countries in Europe.lsd") {
    TRoundTopic topic;
    topic.Type = TTopicTypes::tpDefault;
    topic.Name = fs::path(file).stem().string();
    topic.FileName = game.Form().Folders.defTopics / file;
    game.Form().Area<TTopicArea>().SetChosenTopic(topic);
}

inline bool StepUntil(GameHarness& game, const std::function<bool()>& done,
                      int maxFrames = 2000) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        game.Step();
    }
    return done();
}

inline SDL_Point KeyCentre(char letter) {
    const SDL_Point p = TKeyboard::KeyPosition(letter - 'A' + 1);
    return {p.x + 12, p.y + 12};
}

inline TDuelArea& Duel(GameHarness& game) { return game.Form().Area<TDuelArea>(); }
inline TVersusArea& Versus(GameHarness& game) { return game.Form().Area<TVersusArea>(); }

inline std::string BackgroundName(GameHarness& game) {
    return fs::path(game.Form().BackgroundPicture->FileName()).filename().string();
}

// A letter of the phrase still standing, or 0.
inline char StandingLetter(GameHarness& game) {
    const std::string standing = game.Round().Bottles->StandingLetters();
    return standing.empty() ? 0 : standing[0];
}

// A free key that is not in the phrase, or 0.
inline char FreeWrongLetter(GameHarness& game) {
    const std::string letters = game.PhraseLetters();
    for (char c : game.Round().Keyboard.FreeKeys())
        if (letters.find(c) == std::string::npos) return c;
    return 0;
}

}  // namespace sagerun::versustest
