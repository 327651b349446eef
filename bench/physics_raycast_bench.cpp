// One raycast through the physics module in a stage of 500 static colliders
// against the same raycast with 10 (target: ratio at most 1.5): a query should
// cost what Bullet's tree costs, not a look at every collider in the scene.

#include <optional>

#include <benchmark/benchmark.h>

#include "bench/physics_bench_scene.h"
#include "engine/loop/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_module.h"
#include "engine/scene/scene_object.h"

namespace {

// Blocks on a grid one metre apart, the first of them under the ray.
class RaycastStage {
public:
    explicit RaycastStage(int blocks) {
        using namespace engine;
        for (int i = 0; i < blocks; ++i) {
            SceneObject& block = mEngine.scenes().createObject("Block");
            block.setLayer(9);
            block.transform().setPosition({static_cast<float>(i % 25), 0.0f, static_cast<float>(i / 25)});
            block.addComponent<BoxCollider>().setSize(engine::Vector3(0.6f));
        }
        mEngine.step();
    }

    bool step() {
        const std::optional<engine::PhysicsHit> hit =
            mPhysics.raycast({0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f);
        return hit.has_value();
    }

private:
    engine::Engine mEngine;
    engine::PhysicsModule& mPhysics = mEngine.get<engine::PhysicsModule>();
};

void BM_RaycastAmong500Against10(benchmark::State& state) {
    RaycastStage crowded(500);
    RaycastStage sparse(10);
    if (!crowded.step() || !sparse.step()) state.SkipWithError("the ray missed its block");
    bench::timeSideBySide(state, crowded, sparse, "among_500_us", "among_10_us");
}
BENCHMARK(BM_RaycastAmong500Against10)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
