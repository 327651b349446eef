// A frame of twenty moving toys (ten boats sailing back, ten lifts sinking,
// each trigger moved by code every step) against the bare physics step of
// the same geometry, in one run; and heap allocations per frame (the target
// is zero once they move).
#include "app/game_modules.h"
#include "bench/heap_count.h"
#include "engine/loop/engine.h"
#include "engine/physics/physics_module.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/storage/data_folder.h"
#include "toys/toy_boat.h"
#include "toys/toy_lift.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <vector>

namespace {

// Slow enough that no crossing or sinking ends during the run.
constexpr float cCrawl = 0.001f;

// Ten boat routes and ten lifts at crawling speed; null when a template is missing.
std::vector<tw::ToyBase*> placeToys(engine::Engine& engine) {
    engine::SceneManager& scenes = engine.scenes();
    engine::SceneObject& holder = scenes.createObject("Toys");
    holder.setActive(false);
    std::vector<tw::ToyBase*> toys;
    const engine::Template* boats = engine.library().getTemplate("Boat");
    const engine::Template* lifts = engine.library().getTemplate("Lift");
    if (!boats || !lifts) return toys;
    for (int i = 0; i < 10; ++i) {
        const float x = 6.0f * float(i);
        engine::SceneObject* route =
            scenes.instantiate(*boats, {.position = engine::Vector3(x, 0.0f, 0.0f), .parent = &holder.transform()});
        engine::SceneObject* lift =
            scenes.instantiate(*lifts, {.position = engine::Vector3(x, 6.0f, 20.0f), .parent = &holder.transform()});
        tw::ToyBoat* boat = route->getComponentsInChildren<tw::ToyBoat>(true).front();
        tw::ToyLift* platform = lift->getComponentsInChildren<tw::ToyLift>(true).front();
        boat->Speed = cCrawl;
        platform->Speed = cCrawl;
        toys.push_back(boat);
        toys.push_back(platform);
    }
    holder.setActive(true);
    return toys;
}

using Clock = std::chrono::steady_clock;

// Seconds of one bare physics step with the same twenty triggers moved by
// plain code, measured in an engine of its own.
double barePhysicsStep(int steps) {
    engine::Engine engine;
    app::addGameModules(engine);
    const std::vector<tw::ToyBase*> toys = placeToys(engine);
    engine::PhysicsModule& physics = engine.get<engine::PhysicsModule>();
    engine.step();
    double seconds = 0.0;
    for (int i = 0; i < steps; ++i) {
        const auto start = Clock::now();
        for (tw::ToyBase* toy : toys) {
            engine::Transform& t = toy->transform();
            t.setLocalPosition(t.localPosition() + engine::Vector3(0.0f, 1e-5f, 1e-5f));
        }
        physics.simulateFixedStep(0.02f);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    return seconds / double(steps);
}

void BM_TwentyMovingToys(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "tw_toys_step_bench";
    std::filesystem::create_directories(data);
    engine::DataFolder::setCurrent(data);
    const double bare = barePhysicsStep(5000);

    engine::Engine engine;
    app::addGameModules(engine);
    engine.clock().setFrameTime(0.02);  // one fixed step a frame
    const std::vector<tw::ToyBase*> toys = placeToys(engine);
    if (toys.empty()) {
        state.SkipWithError("the Boat or Lift template is missing");
        return;
    }
    for (tw::ToyBase* toy : toys) toy->release();  // the sail back and the sinking start
    for (int i = 0; i < 10; ++i) engine.step();    // past every first-frame start

    double frameSeconds = 0.0;
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = bench::gAllocations.load();
        const auto start = Clock::now();
        engine.step();
        const double frame = std::chrono::duration<double>(Clock::now() - start).count();
        allocations += bench::gAllocations.load() - before;
        frameSeconds += frame;
        state.SetIterationTime(frame);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["frame_us"] = frameSeconds * 1e6 / n;
    state.counters["bare_physics_step_us"] = bare * 1e6;
    state.counters["ratio"] = frameSeconds / n / bare;
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / n;
    if (allocations != 0) state.SkipWithError("a frame of moving toys allocated");
    engine::DataFolder::resetCurrent();
}
BENCHMARK(BM_TwentyMovingToys)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
