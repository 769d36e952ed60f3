// Cost of frames and of loading the catalogue. Run: build/bench/sagerun_bench
// (SDL's dummy drivers are used, so the numbers are the game's own drawing).
// The menu's and the busiest place's benchmarks also report the resident
// size (rss_MB) and its peak so far (peak_MB) when they end.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <fstream>
#include <string>

#include "GameHarness.hpp"
#include "gfx/ImageList.hpp"
#include "scenery/SceneryArea.hpp"

using namespace sagerun;

namespace {
// A "VmRSS:" or "VmHWM:" line of /proc/self/status, in MB.
double StatusMB(const std::string& field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(field.size())) / 1024.0;
    return 0.0;
}
void ReportMemory(benchmark::State& state) {
    state.counters["rss_MB"] = StatusMB("VmRSS:");
    state.counters["peak_MB"] = StatusMB("VmHWM:");
}
}  // namespace

static void BM_MenuFrame(benchmark::State& state) {
    GameHarness game;
    for (auto _ : state) game.Form().FrameTick();
    state.SetItemsProcessed(state.iterations());
    ReportMemory(state);
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

static void BM_RoundBackgroundFrame(benchmark::State& state) {
    GameHarness game;
    game.Form().GameScene.SetValue(gsMainGame);
    for (auto _ : state) game.Form().FrameTick();
}
BENCHMARK(BM_RoundBackgroundFrame)->Unit(benchmark::kMicrosecond);

// The round's background picture alone: the floor of a main game frame.
static void BM_BackgroundOnlyFrame(benchmark::State& state) {
    GameHarness game;
    game.Form().GameScene.SetValue(gsMainGame);
    for (auto _ : state) game.Form().Round->Background.Draw(0, 0);
}
BENCHMARK(BM_BackgroundOnlyFrame)->Unit(benchmark::kMicrosecond);

namespace {
// Everything at once: 32 bottles bursting into pieces, their scores, praise,
// three big explosions over the shelf and the fuse's blast, the flash, the
// shaking background and a comment on screen.
void MakeBusy(TGame& f) {
    for (int row = 1; row <= 2; ++row)
        for (int pos = 1; pos <= 16; ++pos) {
            f.Round->BottlePieces->SpawnPieces(pos, row, 1 + (pos + row) % 6);
            f.Round->BottleScore->ShowBottleScore(row, pos, char('A' + pos));
            if (pos % 4 == 0) f.Round->DroppingBottles->DropBottle(row, pos, 1 + pos % 6);
        }
    f.Round->ComboInfo.ComboHit();
    f.Round->BigExplosion1.ExplodeAt(218, 46);
    f.Round->BigExplosion2.ExplodeAt(329, 75);
    f.Round->BigExplosion3.ExplodeAt(435, 54);
    f.Round->BigExplosion4.ExplodeAt(-14, -47);
    f.Round->ExplosionFlash.Flash();
    f.Round->BackgroundQuake->Start();
}
}  // namespace

// A live round at its busiest: the whole main game scene.
static void BM_BusiestRoundFrame(benchmark::State& state) {
    GameHarness game;
    RoundSetup setup;
    setup.PhraseUp = "THE GOLDEN";
    setup.PhraseLow = "NUGGET SALOON";
    game.StartRound(setup);
    TGame& f = game.Form();
    f.Round->DynamiteTimer.Paused = true;  // drawn, but never burns out
    f.Round->ScreenComment->ShowComment(TScreenComment::ckYeehaa, true);
    game.Sounds().Mute = true;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 4 == 0) {
            state.PauseTiming();
            MakeBusy(f);
            state.ResumeTiming();
        }
        f.DrawScene(gsMainGame);
    }
}
BENCHMARK(BM_BusiestRoundFrame)->Unit(benchmark::kMicrosecond);

// The busiest place at its busiest: the Indian camp with the birds and the
// canoe crossing behind their covers, the river's glints, a gust of leaves,
// two guests cheering and the rose lady throwing her rose, on top of the
// busiest round above. Compare with BM_BackgroundOnlyFrame.
static void BM_BusiestPlaceFrame(benchmark::State& state) {
    GameHarness game;
    RoundSetup setup;
    setup.PhraseUp = "THE GOLDEN";
    setup.PhraseLow = "NUGGET SALOON";
    setup.Place = TBackgroundKind::bgIndianPlace;
    game.StartRound(setup);
    TGame& f = game.Form();
    TSceneryArea& s = f.Area<TSceneryArea>();
    f.Round->DynamiteTimer.Paused = true;
    f.Round->ScreenComment->ShowComment(TScreenComment::ckYeehaa, true);
    game.Sounds().Mute = true;
    // Two guests watch; everybody comes on at once and again as soon as gone.
    auto watching = [&s] {
        int n = 0;
        for (const TGuest& g : s.Guests) n += g.Visible;
        return n;
    };
    while (watching() < 2) s.ChooseGuests(TBackgroundKind::bgIndianPlace);
    for (TOutsideObject* o : {&s.Birds, &s.IndianCanoing}) {
        o->Waits.SetInterval1(33);
        o->Waits.Interval2 = 33;
    }
    s.GameLeaves.TriggerSequence = std::string(20, '1');
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 4 == 0) {
            state.PauseTiming();
            MakeBusy(f);
            if (s.GameLeaves.ActiveCount() < 20) s.GameLeaves.StartGust();
            if (!s.RoseLady.Busy()) s.RoseLady.Start();
            s.GuestsCheer(6, 6);
            state.ResumeTiming();
        }
        f.DrawScene(gsMainGame);
    }
    ReportMemory(state);
}
BENCHMARK(BM_BusiestPlaceFrame)->Unit(benchmark::kMicrosecond);

static void BM_CatalogueLoad(benchmark::State& state) {
    SDL_Init(SDL_INIT_VIDEO);
    for (auto _ : state) {
        ImageList list;
        list.LoadFromFile(std::filesystem::path(SAGERUN_GAME_DIR) / "Data-G");
        benchmark::DoNotOptimize(list.Count());
    }
}
BENCHMARK(BM_CatalogueLoad)->Unit(benchmark::kMillisecond);
