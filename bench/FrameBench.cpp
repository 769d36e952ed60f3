// Cost of frames and of loading the catalogue. Run: build/bench/sagerun_bench
// (SDL's dummy drivers are used, so the numbers are the game's own drawing).

#include <benchmark/benchmark.h>

#include <SDL.h>

#include "GameHarness.hpp"
#include "gfx/ImageList.hpp"

using namespace sagerun;

static void BM_MenuFrame(benchmark::State& state) {
    GameHarness game;
    for (auto _ : state) game.Form().DXTimer1Timer();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

static void BM_RoundBackgroundFrame(benchmark::State& state) {
    GameHarness game;
    game.Form().GameScene.SetValue(gsMainGame);
    for (auto _ : state) game.Form().DXTimer1Timer();
}
BENCHMARK(BM_RoundBackgroundFrame)->Unit(benchmark::kMicrosecond);

static void BM_CatalogueLoad(benchmark::State& state) {
    SDL_Init(SDL_INIT_VIDEO);
    for (auto _ : state) {
        ImageList list;
        list.LoadFromFile(std::filesystem::path(SAGERUN_GAME_DIR) / "Data-G");
        benchmark::DoNotOptimize(list.Count());
    }
}
BENCHMARK(BM_CatalogueLoad)->Unit(benchmark::kMillisecond);
