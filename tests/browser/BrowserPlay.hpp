#pragma once
// Shared steps of the browser's game tests: reaching the selection screens
// through the menus, clicking links and rows, and topic folders to play on.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "GameHarness.hpp"
#include "TestFolder.hpp"
#include "TopicFile.hpp"

namespace browser_test {

using namespace sagerun;

inline void ClickLink(GameHarness& game, const TGameLink& link) {
    game.Click(link.Left + link.Width / 2, link.Top + link.Height / 2);
}

inline TTopicArea& Topics(GameHarness& game) { return game.Form().Area<TTopicArea>(); }

// Menu, Play Now, Single Player.
inline void ToSingleTopics(GameHarness& game) {
    if (game.Scene() != gsMenu) game.Form().GameScene.SetValue(gsMenu);
    ClickLink(game, game.Form().Area<TMenuArea>().PlayNowLink);
    ClickLink(game, game.Form().Area<TSingleArea>().SinglePlayerModeLink);
    ASSERT_EQ(game.Scene(), gsSingleTopicSel);
    game.Step(2);
}

// The middle of a row of the topic list.
inline SDL_Point RowPoint(const TTopicList& list, int row) {
    return {list.Left + 40, list.Top + (row - 1) * list.ItemHeight + list.ItemHeight / 2};
}

inline void ClickAt(GameHarness& game, SDL_Point p) { game.Click(p.x, p.y); }

inline std::string TopicName(int k) {
    char name[32];
    std::snprintf(name, sizeof name, "Mine %04d", k);
    return name;
}

// `count` player topics "Mine 0000" ... in the TOPIC folder.
inline void WritePlayerTopics(const std::filesystem::path& game, int count) {
    const std::string record(kTopicFileSize, '\0');
    for (int k = 0; k < count; ++k)
        topics_test::writeBytes(game / "TOPIC" / (TopicName(k) + ".lsp"), record);
}

inline std::string Errors(GameHarness& game) {
    std::string all;
    for (const auto& e : game.Messages().Errors) all += e + "\n";
    return all;
}

}  // namespace browser_test
