/*
 * Gives physics component tests a running engine with builders for boxes, a floor and balls, plus
 * a component that records contact hooks as text. Tests build a scene through the helpers, advance
 * it with steps, then read transforms, bodies or the journal. The clock is set to 0.02 s a frame
 * in the constructor, so 50 steps make one second of simulated time.
 */
#pragma once

#include "engine/loop/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene_object.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace engine::testing {

// An engine with its physics module, one fixed step per frame, and helpers
// for the shapes the tests need.
class PhysicsSceneTest : public ::testing::Test {
protected:
    static constexpr int cPlayer = 8;
    static constexpr int cGround = 9;
    static constexpr int cWall = 10;

    PhysicsSceneTest() { engine.clock().setFrameTime(0.02); }

    // The position is the box's centre. The floor uses this: centre at y = -0.5 with a height of 1
    // puts its top at 0. No RigidBody is added, so the box is static unless a test adds one, as
    // the lift test does.
    SceneObject& box(const std::string& name, Vector3 position, Vector3 size, int layer = cGround) {
        SceneObject& object = scenes.createObject(name);
        object.setLayer(layer);
        object.transform().setPosition(position);
        object.addComponent<BoxCollider>().setSize(size);
        return object;
    }

    // A slab whose top face is y = 0.
    SceneObject& floor(int layer = cGround) { return box("Floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f}, layer); }

    SceneObject& ball(const std::string& name, Vector3 position, bool kinematic = false, int layer = cPlayer) {
        SceneObject& object = scenes.createObject(name);
        object.setLayer(layer);
        object.transform().setPosition(position);
        object.addComponent<RigidBody>().setKinematic(kinematic);
        // The radius is left at its default; the tests that use this ball expect it to rest with
        // its centre 0.5 above a surface.
        object.addComponent<SphereCollider>();
        return object;
    }

    void steps(int count) {
        for (int i = 0; i < count; ++i) engine.step();
    }

    // Must stay declared before the two references below, which are initialised from it in
    // declaration order.
    Engine engine;
    PhysicsModule& physics = engine.get<PhysicsModule>();
    SceneManager& scenes = engine.scenes();
};

// Writes "Object:hook:Other" for every contact hook; collisions add the
// first contact normal's y, rounded ("ny=1").
class ContactJournal : public Component {
public:
    // Not owned. The test points it at its own list, which has to outlive the hooks; while it is
    // null, nothing is recorded.
    std::vector<std::string>* lines = nullptr;

protected:
    void onTriggerEnter(Collider& other) override { note("triggerEnter", other.sceneObject().name()); }
    void onTriggerStay(Collider& other) override { note("triggerStay", other.sceneObject().name()); }
    void onTriggerExit(Collider& other) override { note("triggerExit", other.sceneObject().name()); }
    void onCollisionEnter(const Collision& c) override { note("collisionEnter", describe(c)); }
    void onCollisionStay(const Collision& c) override { note("collisionStay", describe(c)); }
    void onCollisionExit(const Collision& c) override { note("collisionExit", describe(c)); }

private:
    static std::string describe(const Collision& c) {
        std::string text = c.object->name();
        // A collision may carry no contacts, so the count is checked before the first one is read.
        // Rounding keeps the text stable: a normal y of 0.9998 is written as ny=1.
        if (c.contactCount() > 0) text += " ny=" + std::to_string(int(std::lround(c.contacts[0].normal.y)));
        return text;
    }
    void note(const std::string& hook, const std::string& other) {
        if (lines) lines->push_back(sceneObject().name() + ":" + hook + ":" + other);
    }
};

}  // namespace engine::testing
