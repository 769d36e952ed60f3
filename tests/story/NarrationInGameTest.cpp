// The narrators in the real game: the uncle telling a level over a round,
// the conversation before a special level, and what a missing or damaged
// narration file means to the player.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "GameHarness.hpp"
#include "StoryTestKit.hpp"
#include "story/NarrationArea.hpp"

using namespace sagerun;
namespace fs = std::filesystem;

namespace {

// The reference leads into the game's form, so it may only be used while that GameHarness lives.
TNarrationArea& Narration(GameHarness& game) {
    return game.Form().Area<TNarrationArea>();
}

// Steps until `done` holds; the frames it took, or -1.
template <class Done>
int StepUntil(GameHarness& game, Done done, int limit = 600) {
    // Steps before it asks, so the result is at least 1 even if the condition held beforehand. The
    // default limit of 600 frames at 33 ms is nearly 20 s, well beyond the 8 s an ending stays.
    for (int f = 1; f <= limit; ++f) {
        game.Step();
        if (done()) return f;
    }
    return -1;
}

RoundSetup Village() {
    RoundSetup setup;
    setup.Place = TBackgroundKind::bgVillage;
    setup.PhraseUp = "HOWDY";
    setup.PhraseLow = "PARTNER";
    return setup;
}

}  // namespace

// Phases run 0 hidden, 1 coming in, 2 shown, 3 going out, for narrator and balloon alike. The test
// takes one beginning through all of them by dismissal, then lets an ending run out by itself.
TEST(NarrationInGame, TheUncleTellsALevelOverTheRoundAndGoesWhenDismissed) {
    GameHarness game;
    game.StartRound(Village());
    TNarrationArea& n = Narration(game);
    std::vector<int> shown;
    std::vector<TNarrationKind> hidden;
    n.OnLevelNarrationShows = [&](int page) { shown.push_back(page); };
    n.OnLevelNarrationHides = [&](TNarrationKind kind) { hidden.push_back(kind); };

    // The narrator is placed first, which settles the side he comes from; showing a page then sets
    // him and his balloon moving.
    n.PlaceLevelNarrator(TNarratorKind::nkUncle);
    n.ShowLevelNarration(1, TNarrationKind::nrLevelBeginning);
    // The event has fired before a single frame is stepped.
    EXPECT_EQ(shown, std::vector<int>{1});
    ASSERT_GT(
        StepUntil(game,
                  [&] { return n.LevelNarrator.Phase() == 2 && n.LevelBalloon.Phase() == 2; }),
        0);
    const int lines = n.LevelBalloon.LineCount();
    ASSERT_GE(lines, 2);
    // A page of 3 lines stays 3 x 1050 = 3150 ms.
    EXPECT_EQ(n.LevelNarrator.ShowingInterval, lines * 1050)
        << "a beginning lasts its reading time";
    // The balloon is 12 + 17 per line + 23 px high and centred on y 180. Three lines make 86 px,
    // so its top is at 180 - 43 = 137; with two lines, 69 / 2 is cut to 34 and the top is at 146.
    EXPECT_EQ(n.LevelBalloon.Y(), 180 - (12 + 17 * lines + 23) / 2);
    EXPECT_EQ(n.LevelNarrator.X(), 460);

    // On the back surface: the balloon's cream body right of its outline,
    // and no longer there once the balloon has risen.
    const int bodyX = 285 + 8, bodyY = n.LevelBalloon.Y() + 8;
    EXPECT_EQ(game.PixelAt(bodyX, bodyY), 0xFFF3D6u);

    EXPECT_FALSE(n.DismissLevelNarration()) << "not in its first 500 ms";
    // 16 frames of 33 ms are 528 ms, just past the 500; 15 would be 495 and still too early.
    game.Step(16);
    EXPECT_TRUE(n.DismissLevelNarration());
    // Told at the dismissal itself, while narrator and balloon still have their way out before
    // them.
    EXPECT_EQ(hidden, std::vector<TNarrationKind>{TNarrationKind::nrLevelBeginning});
    EXPECT_GT(
        StepUntil(game,
                  [&] { return n.LevelNarrator.Phase() == 0 && n.LevelBalloon.Phase() == 0; }),
        0);
    // One more frame, drawn with both already hidden, before the pixel is read again.
    game.Step();
    EXPECT_NE(game.PixelAt(bodyX, bodyY), 0xFFF3D6u);

    // An ending stays its 8 s unless dismissed.
    n.ShowLevelNarration(2, TNarrationKind::nrLevelEnding);
    EXPECT_EQ(n.LevelNarrator.ShowingInterval, 8000);
    EXPECT_EQ(n.LevelBalloon.Page(), 2);
    // Counted from the hidden state. 243 frames are 8019 ms, the first count to reach 8000, as 242
    // give 7986.
    const int frames = StepUntil(game, [&] { return n.LevelNarrator.Phase() == 3; });
    EXPECT_EQ(frames, 14 + 243) << "14 frames sliding in, 8000 ms shown";
    EXPECT_EQ(hidden.back(), TNarrationKind::nrLevelEnding);
}

TEST(NarrationInGame, AnOpponentTellsFromTheLeft) {
    GameHarness game;
    game.StartRound(Village());
    TNarrationArea& n = Narration(game);
    n.PlaceLevelNarrator(TNarratorKind::nkBoss);
    n.ShowLevelNarration(55, TNarrationKind::nrLevelBeginning);
    // Waiting for the balloon is enough: by the time it is fully shown, the narrator must stand at
    // his place too.
    ASSERT_GT(StepUntil(game, [&] { return n.LevelBalloon.Phase() == 2; }), 0);
    EXPECT_EQ(n.LevelNarrator.X(), 14);
    // The moving eyes and mouth belong to the uncle's face, so they must be off for other
    // speakers.
    EXPECT_FALSE(n.LevelNarrator.AnimateEyesMouth);
    EXPECT_EQ(n.LevelBalloon.X(), 165);
    EXPECT_EQ(n.LevelBalloon.BalloonPointerDir, TMoveDir::mdLeft);
}

TEST(NarrationInGame, BeginningPagesHandTheirItems) {
    const struct {
        int page;
        TItemIconKind item;
    } cases[] = {{3, TItemIconKind::ikGun},      {5, TItemIconKind::ikShotGun},
                 {7, TItemIconKind::ikDynamite}, {46, TItemIconKind::ikDynamite},
                 {1, TItemIconKind::ikNone},     {4, TItemIconKind::ikNone},
                 {45, TItemIconKind::ikNone},    {47, TItemIconKind::ikNone}};
    // Needs no game, as ItemOfPage is static. Pages 4, 45 and 47 lie next to pages that hand
    // something over and catch a range used where single pages are meant.
    for (const auto& c : cases) EXPECT_EQ(TNarrationArea::ItemOfPage(c.page), c.item) << c.page;
}

TEST(NarrationInGame, TheConversationRunsOnItsOwnWithOrWithoutTheStory) {
    const struct {
        const char* what;
        bool withStory;
    } cases[] = {{"the story", true}, {"no narration file", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HarnessOptions options;
        // The file has to be gone before the game is built, so it is removed in Prepare and not
        // afterwards.
        if (!c.withStory)
            options.Prepare = [](const fs::path& folder) {
                fs::remove(folder / "DATA/NARRATION/Balloon.nar");
            };
        GameHarness game(options);
        EXPECT_TRUE(game.Messages().Errors.empty());
        TNarrationArea& n = Narration(game);
        int finished = 0;
        n.OnConversationFinished = [&] { ++finished; };
        // Page 19 is the opponent's and page 20 the hero's answer.
        n.StartConversation(TNarratorKind::nkMexican, 19, 20);
        EXPECT_EQ(n.OpponentNarrator.Kind, TNarratorKind::nkMexican);
        // The phases of (opponent, hero) as they change.
        std::string phases;
        std::string last;
        int frames = 0;
        // The limit keeps a conversation that doesn't end from hanging the test; it then fails at
        // the check of finished.
        while (!finished && frames < 600) {
            // Each Draw moves the conversation on by one frame; the game itself isn't stepped
            // here.
            n.Conversation.Draw();
            ++frames;
            const std::string now =
                std::to_string(n.OpponentNarrator.Phase()) + std::to_string(n.HeroNarrator.Phase());
            // Adds a pair only when it differs from the one before, so the string holds the order
            // of the phases and not how long they lasted.
            if (now != last) phases += now + " ";
            last = now;
            if (n.HeroNarrator.Phase() == 1) {
                EXPECT_EQ(n.OpponentBalloon.Phase(), 3) << "the opponent's balloon makes way";
                EXPECT_EQ(n.HeroBalloon.Page(), 20);
            }
        }
        EXPECT_EQ(finished, 1);
        // The opponent comes (10) and is shown (20), the hero joins him (21) until both stand
        // (22), then both leave (33) and the hero is gone first (30). No "00" follows, so the end
        // is told while the opponent is still on his way out.
        EXPECT_EQ(phases, "10 20 21 22 33 30 ");
        EXPECT_EQ(n.OpponentBalloon.Page(), 19);
        // The exact count depends on the text: 3 lines are 3150 ms, which takes 96 frames of 33
        // ms. Without the file only the order of the phases is compared.
        if (c.withStory) {
            // In, read (3 lines each), the hero in, read, and out (its first
            // step out in the frame its page is read).
            EXPECT_EQ(frames, 11 + 96 + 8 + 96 + 5) << "each speaker waits for its page to be read";
        }
        EXPECT_EQ(n.LevelNarrator.Phase(), 0);
    }
}

TEST(NarrationInGame, ADamagedNarrationFileIsToldOnceAndGivesEmptyBalloons) {
    const struct {
        const char* what;
        std::function<void(const fs::path&)> damage;
        const char* told;  // "" nothing
    } cases[] = {
        {"missing", [](const fs::path& f) { fs::remove(f); }, ""},
        {"short",
         [](const fs::path& f) {
             fs::remove(f);
             storytest::WriteFile(f, std::string(4000, 'W'));
         },
         "too short"},
        {"a pipe",
         [](const fs::path& f) {
             // mkfifo fails on a path that exists, so the shipped file must go first.
             fs::remove(f);
             ::mkfifo(f.c_str(), 0600);
         },
         "Balloon.nar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HarnessOptions options;
        // Holding c by reference is fine here, since the case outlives the game built in this pass
        // of the loop.
        options.Prepare = [&c](const fs::path& folder) {
            c.damage(folder / "DATA/NARRATION/Balloon.nar");
        };
        GameHarness game(options);
        // Whatever is wrong with the file, the game must still reach its menu.
        ASSERT_EQ(game.Scene(), gsMenu);
        if (*c.told) {
            ASSERT_EQ(game.Messages().Errors.size(), 1u);
            EXPECT_NE(game.Messages().Errors[0].find(c.told), std::string::npos)
                << game.Messages().Errors[0];
        } else {
            EXPECT_TRUE(game.Messages().Errors.empty());
        }
        game.StartRound(Village());
        TNarrationArea& n = Narration(game);
        int hides = 0;
        n.OnLevelNarrationHides = [&](TNarrationKind) { ++hides; };
        n.ShowLevelNarration(1, TNarrationKind::nrLevelBeginning);
        EXPECT_EQ(n.LevelBalloon.LineCount(), 0);
        // Nothing to read: it goes as soon as it has come (14 frames in, 8 out,
        // the first of them in its first frame shown).
        EXPECT_EQ(StepUntil(game, [&] { return n.LevelNarrator.Phase() == 0; }), 14 + 8);
        // An empty page still tells that it has gone, and does so once, so whoever waits for the
        // event isn't left waiting.
        EXPECT_EQ(hides, 1);
    }
}

TEST(NarrationInGame, CapturesForTheEye) {
    const char* folder = std::getenv("SAGERUN_NARRATION_CAPTURES");
    // Without the variable the test is skipped and not failed, as it checks nothing by itself and
    // just saves pictures to look at.
    if (!folder) GTEST_SKIP() << "set SAGERUN_NARRATION_CAPTURES to a folder to save the pictures";
    const fs::path out = folder;
    fs::create_directories(out);
    GameHarness game;
    TNarrationArea& n = Narration(game);

    const struct {
        const char* name;
        TBackgroundKind place;
        TNarratorKind speaker;
        int page;
    } shots[] = {
        {"uncle-village", TBackgroundKind::bgVillage, TNarratorKind::nkUncle, 1},
        {"uncle-gun", TBackgroundKind::bgVillage, TNarratorKind::nkUncle, 3},
        {"mexican-bar", TBackgroundKind::bgOrdinaryBar, TNarratorKind::nkMexican, 15},
        {"boss-losttown", TBackgroundKind::bgLostTown, TNarratorKind::nkBoss, 55},
    };
    for (const auto& shot : shots) {
        RoundSetup setup = Village();
        setup.Place = shot.place;
        game.StartRound(setup);
        // Clears what the shot before left on the stage, as its narrator was still showing when
        // the frame was saved.
        n.ResetAll();
        n.PlaceLevelNarrator(shot.speaker);
        n.ShowLevelNarration(shot.page, TNarrationKind::nrLevelBeginning);
        // The result isn't checked: if the balloon doesn't arrive within the limit, the frame is
        // saved as it is.
        StepUntil(game, [&] { return n.LevelBalloon.Phase() == 2; });
        game.Step(3);
        game.SaveFrame(out / (std::string(shot.name) + ".png"));
    }
    // The conversation over a black panel.
    n.ResetAll();
    SDL_FillRect(game.BackSurface(), nullptr, 0);
    n.StartConversation(TNarratorKind::nkIndian, 41, 42);
    for (int f = 0; f < 11 + 40; ++f) {
        // Blackened again before each Draw, or the sliding figures would leave their earlier
        // positions on the surface.
        SDL_FillRect(game.BackSurface(), nullptr, 0);
        n.Conversation.Draw();
    }
    game.SaveFrame(out / "conversation-opponent.png");
    // With the 51 frames above this makes 129. For an opponent's page of 3 lines the hero stands
    // after 11 + 96 + 8 = 115, so the picture shows him 14 frames into his answer.
    for (int f = 0; f < 60 + 8 + 10; ++f) {
        SDL_FillRect(game.BackSurface(), nullptr, 0);
        n.Conversation.Draw();
    }
    game.SaveFrame(out / "conversation-hero.png");
}
