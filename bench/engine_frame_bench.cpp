// One full engine frame (Engine::step, one fixed step per frame) of the
// representative stage as scene objects with physics components, against
// Bullet's bare stepSimulation of the same geometry (target: ratio at most 2).

#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/physics_bench_scene.h"
#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene_object.h"

namespace {

// Moves its object along the stage's mover path, one point per fixed step.
class PathMover : public engine::Component {
public:
    // Borrowed, not owned: it has to be set before the first fixed step, which dereferences it
    // unchecked, and the scene must outlive the component.
    const bench::Scene* scene = nullptr;
    int index = 0;

protected:
    // The counter goes up before it is used, so the first fixed step moves to point 1; the stage
    // has already placed the object at point 0. RawWorld::step counts the same way, which keeps
    // both sets of movers on the same points.
    void fixedUpdate() override { transform().setPosition(scene->moverPosition(index, ++mStep)); }

private:
    int mStep = 0;
};

class EngineStage {
public:
    // Each PathMover keeps the address of this scene, so the caller's scene must outlive the
    // stage.
    explicit EngineStage(const bench::Scene& scene) {
        using namespace engine;
        // A frame lasts as long as the 0.02 s step RawWorld takes, so one frame here and one bare
        // step cover the same simulated time. Change one without the other and the ratio compares
        // unequal work.
        mEngine.clock().setFrameTime(bench::kStep);
        SceneManager& scenes = mEngine.scenes();
        for (const bench::StaticBox& box : scene.statics) {
            SceneObject& object = scenes.createObject("Block");
            object.setLayer(9);
            object.transform().setPosition(box.centre);
            object.addComponent<BoxCollider>().setSize(box.size);
        }
        for (const bench::TriggerVolume& t : scene.triggers) {
            SceneObject& object = scenes.createObject("Trigger");
            object.setLayer(11);
            object.transform().setPosition(t.centre);
            Collider* collider = nullptr;
            // A radius of 0 marks a box. Both branches leave the collider in one base pointer, so
            // the trigger flag is set in a single place.
            if (t.radius > 0.0f) {
                auto& sphere = object.addComponent<SphereCollider>();
                sphere.setRadius(t.radius);
                collider = &sphere;
            } else {
                auto& box = object.addComponent<BoxCollider>();
                box.setSize(t.size);
                collider = &box;
            }
            collider->setTrigger(true);
        }
        for (int i = 0; i < scene.movers; ++i) {
            SceneObject& object = scenes.createObject("Mover");
            object.setLayer(10);
            object.transform().setPosition(scene.moverPosition(i, 0));
            object.addComponent<RigidBody>().setKinematic(true);
            object.addComponent<BoxCollider>().setSize({1.0f, 0.5f, 1.0f});
            auto& mover = object.addComponent<PathMover>();
            mover.scene = &scene;
            mover.index = i;
        }
        SceneObject& ball = scenes.createObject("Ball");
        ball.setLayer(8);
        ball.transform().setPosition(scene.ballStart);
        auto& body = ball.addComponent<RigidBody>();
        auto& sphere = ball.addComponent<SphereCollider>();
        sphere.setRadius(scene.ballRadius);
        sphere.setRestitution(scene.ballRestitution);
        body.setVelocity(scene.ballVelocity);
    }

    // Returns the frame count because timeSideBySide passes the result of step to DoNotOptimize,
    // which needs a value.
    std::int64_t step() {
        mEngine.step();
        return mEngine.clock().frameCount();
    }

private:
    engine::Engine mEngine;
    engine::PhysicsModule& mPhysics = mEngine.get<engine::PhysicsModule>();
};

void BM_EngineFrame(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    // Declared before both worlds and so destroyed after them, as both still refer to it while
    // they step.
    const bench::Scene scene = bench::makeScene();
    EngineStage ours(scene);
    bench::RawWorld bare(scene, true);
    bench::timeSideBySide(state, ours, bare);
}
BENCHMARK(BM_EngineFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
