// The ball's physics step (camera follow, shadow, the building fade with
// eight buildings between the camera and the ball) against a bare raycastAll
// of the fade's own ray, in one run; and heap allocations per step (the
// target is zero).
#include "app/game_modules.h"
#include "ball/rumblet.h"
#include "ball/rumblet_cam.h"
#include "bench/heap_count.h"
#include "core/game_utility_scene.h"
#include "engine/base/vector_math.h"
#include "engine/loop/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component_hooks.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/data_folder.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <string>

namespace {

// Loads the demo scene, runs it until the ball is idle, lines up the buildings and then times
// fixedUpdate and the raycast back to back in each iteration. Sharing one loop puts both under the
// same machine load, which makes their ratio steadier than either time alone.
void BM_BallPhysicsStep(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "tw_ball_step_bench";
    std::filesystem::create_directories(data);
    engine::DataFolder::setCurrent(data);
    engine::Engine engine;
    app::addGameModules(engine);
    std::string error;
    if (!engine.scenes().loadSceneNow("ball_demo", engine::LoadMode::Single, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    tw::Rumblet* ball = nullptr;
    // The 600 frames bound the wait. The ball is looked up again after each step, so it may appear
    // in the scene late; a null keeps the loop going.
    for (int frame = 0; frame < 600 && !(ball && ball->isCharaState(tw::CharaState::Idle)); ++frame) {
        engine.step();
        ball = tw::GameUtility::findComponent<tw::Rumblet>(engine.scenes(), "Pip");
    }
    if (!ball || !ball->getCamera()) {
        state.SkipWithError("the demo's ball did not come to rest");
        return;
    }
    const engine::Vector3 from = ball->getCamera()->getCameraPos();
    const engine::Vector3 toBall = ball->getPos() - from;
    // Ends the ray one unit short of the ball's centre.
    const float reach = engine::length(toBall) - 1.0f;
    const engine::Vector3 direction = toBall / engine::length(toBall);
    for (int i = 0; i < 8; ++i) {
        engine::SceneObject& building = engine.scenes().createObject("Building" + std::to_string(i));
        building.setLayer(10);
        // Spreads the buildings from 0.1 to 0.8 of the reach: with a reach of 10 their centres
        // stand at 1, 2 and so on up to 8, all on the timed ray.
        building.transform().setPosition(from + direction * (reach * (0.1f + 0.1f * float(i))));
        building.addComponent<engine::BoxCollider>().setSize({0.5f, 0.5f, 0.5f});
        building.addComponent<engine::MeshRenderer>();
    }
    engine.step();
    // Room for one hit per building.
    std::array<engine::PhysicsHit, 8> hits;
    engine::ComponentHooks::fixedUpdate(*ball);  // the fade's tables and the ray reach their steady state

    using Clock = std::chrono::steady_clock;
    double ballSeconds = 0.0;
    double raySeconds = 0.0;
    long long allocations = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        // Read before the clock starts and again before the raycast, so allocations made by the
        // raycast are not counted against the ball's step.
        const long long before = bench::gAllocations.load();
        const auto start = Clock::now();
        engine::ComponentHooks::fixedUpdate(*ball);
        const auto middle = Clock::now();
        allocations += bench::gAllocations.load() - before;
        found = engine::Physics::raycastAll(from, direction, reach, tw::Rumblet::cCollisionMask, hits);
        const auto end = Clock::now();
        // Keeps the compiler from dropping a raycast whose result the loop does not otherwise use.
        benchmark::DoNotOptimize(found);
        const double step = std::chrono::duration<double>(middle - start).count();
        ballSeconds += step;
        raySeconds += std::chrono::duration<double>(end - middle).count();
        // Only the ball's step is handed to the library as the iteration's time; the raycast shows
        // up in the counters alone.
        state.SetIterationTime(step);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["buildings_faded"] = static_cast<double>(ball->getBuildingFade().fadedCount());
    state.counters["ray_hits"] = static_cast<double>(found);
    state.counters["ball_us"] = ballSeconds * 1e6 / n;
    state.counters["raycast_us"] = raySeconds * 1e6 / n;
    // A step of 12 us against a raycast of 3 us would give 4.
    state.counters["ratio"] = ballSeconds / raySeconds;
    state.counters["allocations_per_step"] = static_cast<double>(allocations) / n;
    // A single allocation in the whole timed run fails the benchmark, even when the average per
    // step is close to zero.
    if (allocations != 0) state.SkipWithError("the ball's physics step allocated");
    engine::DataFolder::resetCurrent();
}
// UseManualTime makes the library report what SetIterationTime was given rather than the time of
// the whole loop body.
BENCHMARK(BM_BallPhysicsStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
