// One aiming frame of the control overlay's calls (the drag display, ten
// forecast arrows, the shadow and an off-screen star marker) against as many
// bare transform writes, in one run; and heap allocations per frame (the
// target is zero).
#include "app/game_modules.h"
#include "ball/rumblet.h"
#include "bench/heap_count.h"
#include "core/game_utility_scene.h"
#include "core/world.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/data_folder.h"
#include "screens/ui_manager_ch.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

// The positions one aiming frame writes: the circle, five links and the
// arrow of the drag display, ten forecast arrows, the shadow, the marker.
constexpr int cWritesPerFrame = 19;

void aimingFrame(tw::UIManagerCH& overlay, float t) {
    overlay.setPullCircle({t, -100.0f}, {0.0f, 0.0f}, 90.0f + t);
    for (int i = 0; i < 10; ++i) overlay.setArrow(i, {t, 0.5f, float(i)}, {1.0f, 0.0f, 0.0f, 0.0f});
    overlay.updateBlobShadow({t, 0.5f, 0.0f});
    overlay.updateStarTarget(900.0f + t, 300.0f);
}

void BM_OverlayAimingFrame(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "tw_overlay_bench";
    std::filesystem::create_directories(data);
    engine::DataFolder::setCurrent(data);
    engine::Engine engine;
    app::addGameModules(engine);
    std::string error;
    if (!engine.scenes().loadSceneNow("Stage0012", engine::LoadMode::Single, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    tw::World* world = nullptr;
    for (int frame = 0; frame < 600; ++frame) {
        engine.step();
        world = tw::GameUtility::findComponent<tw::World>(engine.scenes(), "_World");
        const tw::Rumblet* ball = world ? world->getRumblet() : nullptr;
        if (ball && ball->isCharaState(tw::CharaState::Idle)) break;
    }
    tw::UIManagerCH* overlay = world ? world->getUICH() : nullptr;
    if (!overlay || !overlay->isInitiated()) {
        state.SkipWithError("the stage's overlay did not start");
        return;
    }
    aimingFrame(*overlay, 0.0f);  // the displays switched on once, as on the first aiming frame
    engine::Transform& bare = engine.scenes().createObject("Bare").transform();

    using Clock = std::chrono::steady_clock;
    double overlaySeconds = 0.0;
    double bareSeconds = 0.0;
    long long allocations = 0;
    float t = 0.0f;
    for (auto _ : state) {
        t += 0.001f;
        const long long before = bench::gAllocations.load();
        const auto start = Clock::now();
        aimingFrame(*overlay, t);
        const auto middle = Clock::now();
        allocations += bench::gAllocations.load() - before;
        for (int i = 0; i < cWritesPerFrame; ++i) bare.setPosition({t, float(i), 0.0f});
        const auto end = Clock::now();
        benchmark::DoNotOptimize(bare.position());
        const double frame = std::chrono::duration<double>(middle - start).count();
        overlaySeconds += frame;
        bareSeconds += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(frame);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["overlay_us"] = overlaySeconds * 1e6 / n;
    state.counters["bare_writes_us"] = bareSeconds * 1e6 / n;
    state.counters["ratio"] = overlaySeconds / bareSeconds;
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / n;
    if (allocations != 0) state.SkipWithError("an aiming frame of the overlay allocated");
    engine::DataFolder::resetCurrent();
}
BENCHMARK(BM_OverlayAimingFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
