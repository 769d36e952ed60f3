// The topic browser with a thousand topics of the player's own: the frame of
// the single player's topic selection while the list scrolls, and the scan of
// the folder at start-up. Run: build/bench/sagerun_bench --benchmark_filter=Browser

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "GameHarness.hpp"
#include "TopicFile.hpp"
#include "topics/TopicFolderScan.hpp"

using namespace sagerun;
namespace fs = std::filesystem;

namespace {

void WriteThousandTopics(const fs::path& folder) {
    const std::string record(kTopicFileSize, '\0');
    for (int k = 0; k < 1000; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "Topic %04d.lsp", k);
        std::ofstream(folder / name, std::ios::binary) << record;
    }
}

}  // namespace

// The whole selection screen (background, place chooser, browser) with "My
// Topics" shown, stepping one line every frame.
static void BM_BrowserSceneFrameThousandTopics(benchmark::State& state) {
    HarnessOptions options;
    options.Prepare = [](const fs::path& game) { WriteThousandTopics(game / "TOPIC"); };
    GameHarness game(options);
    game.Form().GameScene.SetValue(gsSingleTopicSel);
    TTopicBrowser& browser = game.Form().Area<TTopicArea>().Browser;
    browser.Category.SetCategoryIdx(kMyTopicsCategory);
    game.Sounds().Mute = true;
    for (auto _ : state) {
        if (!browser.List.SelectNext()) browser.List.SelectFirst();
        game.Form().FrameTick();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BrowserSceneFrameThousandTopics)->Unit(benchmark::kMicrosecond);

// The list alone: eight rows of lettering and the highlight.
static void BM_BrowserListDrawThousandTopics(benchmark::State& state) {
    HarnessOptions options;
    options.Prepare = [](const fs::path& game) { WriteThousandTopics(game / "TOPIC"); };
    GameHarness game(options);
    game.Form().GameScene.SetValue(gsSingleTopicSel);
    TTopicBrowser& browser = game.Form().Area<TTopicArea>().Browser;
    browser.Category.SetCategoryIdx(kMyTopicsCategory);
    for (auto _ : state) {
        browser.List.ScrollBy(1);
        browser.List.Draw();
    }
}
BENCHMARK(BM_BrowserListDrawThousandTopics)->Unit(benchmark::kMicrosecond);

// The scan of a folder of a thousand topics (done once at start-up).
static void BM_BrowserScanThousandTopics(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / "sagerun-bench-topics";
    fs::remove_all(folder);
    fs::create_directories(folder);
    WriteThousandTopics(folder);
    for (auto _ : state) benchmark::DoNotOptimize(ScanTopicFolder(folder, "lsp"));
    fs::remove_all(folder);
}
BENCHMARK(BM_BrowserScanThousandTopics)->Unit(benchmark::kMillisecond);
