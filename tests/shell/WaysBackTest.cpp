// Every screen a player can reach from the menu has a way back to it, and
// the pause survives nothing it should not.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <vector>

#include "GameHarness.hpp"

using namespace sagerun;

namespace {

// A way through the screens: the links clicked (by their place in the
// screen's objects) and Esc presses (-1), from the menu.
using Path = std::vector<int>;

constexpr int kEsc = -1;

// The screens reached from the menu whose way back a later part of the game
// builds; this list only shrinks.
const std::set<TGameSceneValues> kWaysBackStillToBuild = {};

// The links of the current screen: its objects' links, and on the round's
// scene the round's own panel menu link (the round routes it itself).
std::vector<TGameLink*> LinksOf(GameHarness& game) {
    std::vector<TGameLink*> links;
    for (TScreenObject* object : game.Form().Screen(game.Scene()).Objects)
        links.push_back(dynamic_cast<TGameLink*>(object));
    if (game.Scene() == gsMainGame) links.push_back(&game.Round().PanelMenuLink);
    return links;
}

void Replay(GameHarness& game, const Path& path) {
    for (int step : path) {
        if (step == kEsc) {
            game.KeyDown(SDLK_ESCAPE);
        } else {
            TGameLink* link = LinksOf(game)[std::size_t(step)];
            game.Click(link->Left + link->Width / 2, link->Top + link->Height / 2);
        }
        game.Step(12);  // a story link or a delayed link shows again
    }
}

// The clickable links of the current screen, by their place in LinksOf.
std::vector<int> ClickableLinks(GameHarness& game) {
    std::vector<int> links;
    const std::vector<TGameLink*> all = LinksOf(game);
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] && all[i]->Visible() && all[i]->Enabled) links.push_back(int(i));
    return links;
}

}  // namespace

TEST(WaysBack, EveryScreenReachedFromTheMenuLeadsBackToIt) {
    // Walk every link and Esc from every screen reached; remember who leads
    // where. The Quillbox question is answered "no", so the game stays.
    std::map<TGameSceneValues, Path> reached{{gsMenu, {}}};
    std::map<TGameSceneValues, std::set<TGameSceneValues>> leadsTo;
    std::deque<TGameSceneValues> todo{gsMenu};
    while (!todo.empty()) {
        const TGameSceneValues from = todo.front();
        todo.pop_front();
        GameHarness probe;
        Replay(probe, reached[from]);
        std::vector<int> steps = ClickableLinks(probe);
        steps.push_back(kEsc);
        for (int step : steps) {
            GameHarness game;
            Path path = reached[from];
            Replay(game, path);
            ASSERT_EQ(game.Scene(), from);
            path.push_back(step);
            Replay(game, {step});
            if (game.Closed()) continue;  // the quit confirmation's OK
            const TGameSceneValues to = game.Scene();
            leadsTo[from].insert(to);
            if (!reached.count(to)) {
                reached[to] = path;
                todo.push_back(to);
            }
            for (const auto& e : game.Messages().Errors)
                ADD_FAILURE() << SceneName(from) << " -> " << SceneName(to) << ": " << e;
        }
    }
    // The screens of the menus, the three selections, the options, the
    // credits and the hall of fame are open to a player.
    for (TGameSceneValues s :
         {gsSecondMenu, gsSingleTopicSel, gsLastBulletTopicSel, gsVsCharacterSel, gsOptions,
          gsCredits, gsHallOfFame, gsQuitProgConfirm})
        EXPECT_TRUE(reached.count(s)) << SceneName(s);
    // From each, the menu can be reached again.
    for (const auto& [scene, path] : reached) {
        std::set<TGameSceneValues> seen{scene};
        std::deque<TGameSceneValues> next{scene};
        while (!next.empty()) {
            const auto s = next.front();
            next.pop_front();
            for (auto to : leadsTo[s])
                if (seen.insert(to).second) next.push_back(to);
        }
        if (kWaysBackStillToBuild.count(scene)) continue;
        EXPECT_TRUE(seen.count(gsMenu)) << SceneName(scene) << " has no way back to the menu";
    }
}

// Leaving a round through its panel menu used to leave it paused: in the next
// round Space did nothing and the panel menu's Back paused it.
TEST(WaysBack, APauseNeverOutlivesItsRound) {
    GameHarness game;
    game.StartRound();
    auto& round = game.Round();
    auto& pause = game.Form().Area<TPauseArea>();
    auto click = [&](TGameLink& link) {
        game.Click(link.Left + link.Width / 2, link.Top + link.Height / 2);
    };
    click(round.PanelMenuLink);
    ASSERT_EQ(game.Scene(), gsPanelMenu);
    click(pause.GameMenuQuitLink);
    click(pause.QuitOKLink);
    ASSERT_EQ(game.Scene(), gsMenu);

    game.StartRound();
    EXPECT_FALSE(round.Paused);
    game.Type(" ");
    EXPECT_EQ(game.Scene(), gsPaused);
    game.Type(" ");
    EXPECT_EQ(game.Scene(), gsMainGame);
    click(round.PanelMenuLink);
    ASSERT_EQ(game.Scene(), gsPanelMenu);
    EXPECT_TRUE(pause.GameMenuPauseLink.Visible());
    click(pause.GameMenuBackLink);
    EXPECT_EQ(game.Scene(), gsMainGame);
    EXPECT_FALSE(round.Paused);
    EXPECT_FALSE(game.Music().Paused());
}
