#pragma once

#include "ball/rumblet.h"
#include "engine/audio/audio_module.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/vector_math.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component_hooks.h"
#include "tests/integration/world_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tw::testing {

// The ball demo's stage once its intro has ended and the ball waits at rest,
// with helpers to roll the ball by hand, place tagged boxes and read the
// sounds played.
class RumbletPlayTest : public WorldTest {
protected:
    Rumblet& ready() {
        load("ball_demo");
        EXPECT_TRUE(stepUntil([&] { return ball() && ball()->isCharaState(CharaState::Idle); }));
        clearSounds();
        return *ball();
    }
    // A roll started by hand: the body let go and pushed in the same frame.
    static void roll(Rumblet& b, engine::Vector3 velocity) {
        b.releaseRigidBody();
        b.getBody()->setVelocity(velocity);
        b.setCharaState(CharaState::Shoot);
    }
    engine::SceneObject& box(const std::string& name, const std::string& tag, int layer, engine::Vector3 position,
                             engine::Vector3 size, bool trigger = false) {
        engine::SceneObject& object = engine.scenes().createObject(name);
        object.setTag(tag);
        object.setLayer(layer);
        object.transform().setPosition(position);
        auto& collider = object.addComponent<engine::BoxCollider>();
        collider.setSize(size);
        collider.setTrigger(trigger);
        return object;
    }
    // The collision handler told of a contact with `other` whose normal
    // points at the ball, the body moving at `velocity` after the step.
    static void hit(Rumblet& b, engine::SceneObject& other, engine::Vector3 velocity,
                    engine::Vector3 normal = {0, 1, 0}) {
        b.releaseRigidBody();
        b.getBody()->setVelocity(velocity);
        const engine::ContactPoint contact{.point = b.getPos(), .normal = normal};
        engine::Collision collision;
        collision.object = &other;
        collision.contacts = std::span<const engine::ContactPoint>(&contact, 1);
        engine::ComponentHooks::onCollisionEnter(b, collision);
    }
    void clearSounds() { engine.get<engine::AudioModule>().kit().recorder().clear(); }
    bool played(const std::string& effect) {
        const std::vector<std::string> lines = engine.get<engine::AudioModule>().kit().recorder().lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.starts_with("play " + effect + " "); });
    }
};

}  // namespace tw::testing
