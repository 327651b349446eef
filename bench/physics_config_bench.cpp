// Our Bullet configuration (bounds and kinematic velocities worked out for
// bodies only, triggers kept away from static geometry), through
// PhysicsWorld, against Bullet's defaults on the
// same stage (target: ratio at most 0.6). The ball must follow exactly the
// same path in both, or the comparison means nothing. Wart: Bullet's
// defaults find pairs with statics at other moments (each step re-files every
// static in the broadphase), so a ball meeting two statics at once may be
// solved in another order; the checked run keeps to the ground.

#include <benchmark/benchmark.h>

#include "bench/physics_bench_scene.h"

namespace {

// The ball's run down its lane, before it reaches the fence.
constexpr int kTrajectorySteps = 400;

bool sameTrajectory(const bench::Scene& scene) {
    bench::OurWorld ours(scene);
    bench::RawWorld defaults(scene, false);
    for (int i = 0; i < kTrajectorySteps; ++i) {
        ours.step();
        defaults.step();
        if (ours.ballPosition() != defaults.ballPosition()) return false;
    }
    return true;
}

void BM_ConfigAgainstDefaults(benchmark::State& state) {
    const bench::Scene scene = bench::makeScene();
    const bool identical = sameTrajectory(scene);
    bench::OurWorld ours(scene);
    bench::RawWorld defaults(scene, false);
    bench::timeSideBySide(state, ours, defaults);
    state.counters["identical_trajectory"] = identical ? 1.0 : 0.0;
    if (!identical) state.SkipWithError("trajectories differ");
}
BENCHMARK(BM_ConfigAgainstDefaults)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
