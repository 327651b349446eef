/*
 * Builds one fixed scene description and turns it into two physics worlds that can be stepped and
 * timed against each other. makeScene fills the plain data; OurWorld and RawWorld each read it in
 * their constructors and keep a reference to it for the mover path, so the scene must outlive
 * them. Both step methods advance a counter, pose the movers for that count and then simulate
 * kStep seconds, which keeps the two worlds on the same inputs. timeSideBySide alternates one step
 * of each and reports the mean times and their ratio.
 */
#pragma once

// The representative stage both physics benchmarks run: about 150 static
// boxes, 20 triggers sitting in the floor, 10 kinematic movers and one ball,
// built once through PhysicsWorld and once directly in Bullet.

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <glm/vec3.hpp>

#include "engine/physics/physics_world.h"

namespace bench {

struct StaticBox {
    glm::vec3 centre;
    // Full edge lengths, not half extents: RawWorld halves them for btBoxShape, while OurWorld
    // passes them on unchanged.
    glm::vec3 size;
};

struct TriggerVolume {
    glm::vec3 centre;
    float radius;  // a sphere when positive, else a box of `size`
    glm::vec3 size;
};

struct Scene {
    std::vector<StaticBox> statics;
    std::vector<TriggerVolume> triggers;
    // The ball rolls down an open lane through a row of item spots.
    glm::vec3 ballStart{-15.0f, 0.5f, -2.0f};
    // Along +x only, so the ball keeps to z = -2, between the block rows at z = -10 and z = 6. It
    // starts at y = 0.5, its own radius, and so just touches the ground.
    glm::vec3 ballVelocity{2.5f, 0.0f, 0.0f};
    float ballRadius = 0.5f;
    float ballRestitution = 0.5f;
    int movers = 10;

    // Movers circle overhead, clear of the statics and the ball.
    glm::vec3 moverPosition(int mover, int step) const {
        // Each step turns a mover 0.02 rad, and each index adds a 0.6 rad lead and 0.6 of radius.
        // Mover 3 at step 50 stands at 1.0 + 1.8 = 2.8 rad on a ring of 3.8.
        const float angle = 0.02f * static_cast<float>(step) + 0.6f * static_cast<float>(mover);
        const float ring = 2.0f + 0.6f * static_cast<float>(mover);
        // A mover is 0.5 high, so its underside is at 2.25, above the fence top at 2.0 and the
        // rolling ball's top at 1.0.
        return {ring * std::cos(angle), 2.5f, ring * std::sin(angle)};
    }
};

inline Scene makeScene() {
    Scene scene;
    scene.statics.push_back({{0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f}});  // the ground, top at y = 0
    // The inner face lies at z = -20, the ground's edge. The length of 42 rather than 40 reaches x
    // = ±21 and closes the corners against the side walls.
    scene.statics.push_back({{0.0f, 1.0f, -20.5f}, {42.0f, 2.0f, 1.0f}});  // the fence
    scene.statics.push_back({{0.0f, 1.0f, 20.5f}, {42.0f, 2.0f, 1.0f}});
    scene.statics.push_back({{-20.5f, 1.0f, 0.0f}, {1.0f, 2.0f, 40.0f}});
    scene.statics.push_back({{20.5f, 1.0f, 0.0f}, {1.0f, 2.0f, 40.0f}});
    // Five rows of 29 blocks, x from -14 to 14, give 145; with the ground and four walls that
    // makes 150 statics. Blocks 0.6 wide, set 1 apart, leave gaps of 0.4.
    for (float z : {-14.0f, -10.0f, 6.0f, 10.0f, 14.0f}) {  // 145 low blocks standing on the ground
        for (int x = -14; x <= 14; ++x) {
            scene.statics.push_back({{static_cast<float>(x), 0.25f, z}, {0.6f, 0.5f, 0.6f}});
        }
    }
    for (int i = 0; i < 10; ++i) {  // item spots on the lane, half sunk into the ground
        // The centres run from x = -12 to 10.5 on the ball's own line, so the rolling ball passes
        // through them.
        scene.triggers.push_back({{-12.0f + 2.5f * static_cast<float>(i), 0.1f, -2.0f}, 0.6f, {}});
    }
    for (int i = 0; i < 10; ++i) {  // puddles among the blocks
        // Even indices go to the row at z = 10, odd ones to z = -10. These boxes reach from y =
        // -0.3 to 0.3, so they overlap the ground and nearby blocks, the pairs that RawWorld's
        // tuned filter drops.
        const float z = i % 2 == 0 ? 10.0f : -10.0f;
        scene.triggers.push_back({{-13.0f + 3.0f * static_cast<float>(i), 0.0f, z}, 0.0f, {2.0f, 0.6f, 2.0f}});
    }
    return scene;
}

inline constexpr float kStep = 0.02f;

class OurWorld {
public:
    explicit OurWorld(const Scene& scene) : mScene(scene) {
        using namespace engine;
        for (const StaticBox& box : scene.statics) {
            world.createCollider({}, {.shape = Box{box.size}, .position = box.centre, .layer = 9});
        }
        for (const TriggerVolume& t : scene.triggers) {
            // Both arms are converted to ColliderShape because a conditional needs one common
            // type, and Sphere and Box differ.
            const ColliderShape shape = t.radius > 0.0f ? ColliderShape{Sphere{t.radius}} : ColliderShape{Box{t.size}};
            world.createCollider({}, {.shape = shape, .position = t.centre, .isTrigger = true, .layer = 11});
        }
        for (int i = 0; i < scene.movers; ++i) {
            const BodyId mover = world.createBody({.position = scene.moverPosition(i, 0), .isKinematic = true});
            world.createCollider(mover, {.shape = Box{{1.0f, 0.5f, 1.0f}}, .layer = 10});
            mMovers.push_back(mover);
        }
        // Bullet's defaults damp no spin, so neither may this ball, or the paths part.
        ball = world.createBody({.position = scene.ballStart,
                                 .velocity = scene.ballVelocity,
                                 .angularDrag = 0.0f,
                                 .maxAngularVelocity = std::numeric_limits<float>::infinity()});
        world.createCollider(ball, {.shape = Sphere{scene.ballRadius}, .layer = 8,
                                    .restitution = scene.ballRestitution});
    }

    std::size_t step() {
        // Counted before use: the constructor placed the movers at point 0, so the first step
        // takes them to point 1.
        ++mStep;
        for (std::size_t i = 0; i < mMovers.size(); ++i) {
            world.setPose(mMovers[i], {.position = mScene.moverPosition(static_cast<int>(i), mStep)});
        }
        // The size of the step's result gives the caller a value to keep alive in DoNotOptimize.
        return world.step(kStep).size();
    }

    glm::vec3 ballPosition() const { return world.pose(ball).position; }

    engine::PhysicsWorld world;
    engine::BodyId ball;

private:
    const Scene& mScene;
    std::vector<engine::BodyId> mMovers;
    int mStep = 0;
};

// Bullet used directly. Tuned: static bounds left alone and triggers kept away
// from static geometry with Bullet's own filter groups. Otherwise Bullet's
// defaults: static bodies of mass 0, triggers as plain collision objects.
class RawWorld {
public:
    RawWorld(const Scene& scene, bool tuned) : mScene(scene) {
        world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        // Tuned turns off the refresh of all bounds in each step; Bullet then refreshes only those
        // of active objects.
        world.setForceUpdateAllAabbs(!tuned);
        for (const StaticBox& box : scene.statics) {
            btRigidBody* body = addBody(0.0f, std::make_unique<btBoxShape>(toBt(box.size * 0.5f)), box.centre);
            body->setFriction(0.6f);
            world.addRigidBody(body);
            // addRigidBody puts a static body to sleep, so with the forced refresh off no later
            // step would update these bounds.
            if (tuned) world.updateSingleAabb(body);  // once, with the contact margin
        }
        // The first bit above Bullet's built-in filter groups, which end at 32, so triggers share
        // a group with nothing else.
        constexpr int kTriggerGroup = 64;
        for (const TriggerVolume& t : scene.triggers) {
            std::unique_ptr<btCollisionShape> shape;
            if (t.radius > 0.0f) shape = std::make_unique<btSphereShape>(t.radius);
            else shape = std::make_unique<btBoxShape>(toBt(t.size * 0.5f));
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(shape.get());
            object->setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(t.centre)));
            // Contacts are still found, but the solver does not push anything away from the
            // trigger.
            object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
            object->setFriction(0.6f);
            if (tuned) {
                // Asleep, a trigger is left out of the per-step bounds refresh, yet it still pairs
                // with the ball, because Bullet skips a pair only when both objects are inactive.
                object->setActivationState(ISLAND_SLEEPING);
                world.addCollisionObject(object.get(), kTriggerGroup,
                                         btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
                world.updateSingleAabb(object.get());
            } else {
                world.addCollisionObject(object.get());
            }
            mShapes.push_back(std::move(shape));
            mObjects.push_back(std::move(object));
        }
        for (int i = 0; i < scene.movers; ++i) {
            btRigidBody* mover = addBody(0.0f, std::make_unique<btBoxShape>(btVector3(0.5f, 0.25f, 0.5f)),
                                         scene.moverPosition(i, 0));
            // Mass 0 made the body static. The flag is swapped before addRigidBody, which reads it
            // and would otherwise put the mover to sleep as a static body.
            mover->setCollisionFlags((mover->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                     btCollisionObject::CF_KINEMATIC_OBJECT);
            mover->setFriction(0.6f);
            // Keeps the mover active, so its bounds follow it even when the forced refresh is off.
            mover->forceActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(mover);
            mMovers.push_back(mover);
        }
        ball = addBody(1.0f, std::make_unique<btSphereShape>(scene.ballRadius), scene.ballStart);
        ball->setFriction(0.6f);
        ball->setRestitution(scene.ballRestitution);
        ball->setLinearVelocity(toBt(scene.ballVelocity));
        // Without this the ball could fall asleep once slow, and later steps would measure less
        // work.
        ball->forceActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(ball);
    }

    ~RawWorld() {
        // Members are destroyed in reverse order, so mObjects would free the bodies while the
        // world still pointed at them. Taking them out here, before any member goes, prevents
        // that.
        for (auto& object : mObjects) world.removeCollisionObject(object.get());
    }

    void step() {
        ++mStep;
        for (std::size_t i = 0; i < mMovers.size(); ++i) {
            mMovers[i]->setWorldTransform(btTransform(btQuaternion::getIdentity(),
                                                      toBt(mScene.moverPosition(static_cast<int>(i), mStep))));
        }
        // The elapsed time equals the fixed step and one substep is allowed, so each call
        // simulates 0.02 s once, with no remainder to carry over.
        world.stepSimulation(kStep, 1, kStep);
    }

    glm::vec3 ballPosition() const {
        const btVector3& p = ball->getWorldTransform().getOrigin();
        return {p.x(), p.y(), p.z()};
    }

    // The order of these five matters: the world holds pointers to the four before it, so they
    // must be built earlier and destroyed later.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btRigidBody* ball = nullptr;

private:
    static btVector3 toBt(glm::vec3 v) { return {v.x, v.y, v.z}; }

    // Creates a body and keeps ownership of it and its shape, but does not add it to the world.
    // Callers set flags, friction and activation first and then call addRigidBody. The returned
    // pointer is valid for this object's lifetime.
    btRigidBody* addBody(float mass, std::unique_ptr<btCollisionShape> shape, glm::vec3 position) {
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        // A mass of 0 leaves the inertia at zero, which Bullet takes as immovable.
        if (mass > 0.0f) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), toBt(position));
        auto body = std::make_unique<btRigidBody>(info);
        btRigidBody* raw = body.get();
        mShapes.push_back(std::move(shape));
        mObjects.push_back(std::move(body));
        return raw;
    }

    const Scene& mScene;
    std::vector<std::unique_ptr<btCollisionShape>> mShapes;
    std::vector<std::unique_ptr<btCollisionObject>> mObjects;
    std::vector<btRigidBody*> mMovers;
    int mStep = 0;
};

// Runs `ours` and `theirs` one step each per iteration, timing both, and
// reports ours as the iteration time with the ratio beside it.
template <class Ours, class Theirs>
void timeSideBySide(benchmark::State& state, Ours& ours, Theirs& theirs, const char* oursName = "ours_us",
                    const char* theirsName = "bullet_us") {
    using Clock = std::chrono::steady_clock;
    double oursSeconds = 0.0;
    double theirsSeconds = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        // Ours runs first in each iteration, and the middle time stamp ends its span and starts
        // theirs, so no time falls between the two.
        benchmark::DoNotOptimize(ours.step());
        const auto middle = Clock::now();
        theirs.step();
        const auto end = Clock::now();
        const double oursStep = std::chrono::duration<double>(middle - start).count();
        oursSeconds += oursStep;
        theirsSeconds += std::chrono::duration<double>(end - middle).count();
        // Only our step counts as the iteration time, so the benchmark has to be registered with
        // UseManualTime.
        state.SetIterationTime(oursStep);
    }
    state.counters[oursName] = benchmark::Counter(oursSeconds * 1e6 / static_cast<double>(state.iterations()));
    state.counters[theirsName] = benchmark::Counter(theirsSeconds * 1e6 / static_cast<double>(state.iterations()));
    // A ratio of totals, not a mean of per-step ratios: 3 s against 2 s gives 1.5, and a value
    // below 1 means ours took less time.
    state.counters["ratio"] = benchmark::Counter(oursSeconds / theirsSeconds);
}

}  // namespace bench
