// Every packaged scene run as the runner runs it: heap allocations per
// steady frame (200 frames after its demo script has played its last step;
// the target is 0 for every scene) and the time of such a frame.
#include "app/demo_module.h"
#include "app/game_modules.h"
#include "bench/heap_count.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/loop/engine.h"
#include "engine/storage/asset_paths.h"
#include "engine/storage/data_folder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int cSteadyFrames = 200;

// The frame from which a scene is steady: the skills demo swaps riders and
// replays its shots until about frame 2300.
int steadyFrom(const std::string& scene) { return scene == "skills_demo" ? 2600 : 400; }

const std::filesystem::path& dataFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "tw-scene-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

void BM_SceneFrames(benchmark::State& state, const std::string& scene) {
    engine::Log::setConsoleEnabled(false);
    long long steadyAllocations = 0;
    double steadySeconds = 0.0;
    for (auto _ : state) {
        std::filesystem::remove_all(dataFolder());
        std::filesystem::create_directories(dataFolder());
        engine::DataFolder::setCurrent(dataFolder());
        engine::Random::seed(1);
        engine::Engine engine;
        app::addGameModules(engine);
        engine.add<app::DemoModule>();
        std::string error;
        if (!engine.scenes().loadSceneNow(scene, engine::LoadMode::Single, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        for (int frame = 0; frame < steadyFrom(scene); ++frame) engine.step();
        const long long before = bench::gAllocations.load();
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < cSteadyFrames; ++frame) engine.step();
        steadySeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        steadyAllocations += bench::gAllocations.load() - before;
    }
    const double frames = double(state.iterations()) * cSteadyFrames;
    state.counters["allocs_per_frame"] = double(steadyAllocations) / frames;
    state.counters["frame_us"] = steadySeconds * 1e6 / frames;
}

// One benchmark per scene file, in name order.
const bool cRegistered = [] {
    std::vector<std::string> scenes;
    for (const auto& entry : std::filesystem::directory_iterator(engine::AssetPaths::root() / "scenes")) {
        if (entry.path().extension() == ".json") scenes.push_back(entry.path().stem().string());
    }
    std::sort(scenes.begin(), scenes.end());
    for (const std::string& scene : scenes) {
        benchmark::RegisterBenchmark(("BM_SceneFrames/" + scene).c_str(), BM_SceneFrames, scene)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
