/*
 * Builds the floor and balls for tests that use PhysicsWorld directly, without scene objects. The
 * owner numbers are passed through to the contact events, so tests can tell the sides apart;
 * stepFor gathers the events of several steps into one list, in step order.
 */
#pragma once

#include <vector>

#include "engine/physics/physics_world.h"

namespace engine::test {

// A floor slab whose top face is y = 0.
inline ColliderId addFloor(PhysicsWorld& world, int layer = 9, std::uint64_t owner = 1) {
    // The empty body id makes the collider static.
    return world.createCollider({}, {.shape = Box{{20.0f, 1.0f, 20.0f}},
                                     .position = {0.0f, -0.5f, 0.0f},
                                     .layer = layer,
                                     .owner = owner});
}

struct Ball {
    BodyId body;
    ColliderId collider;
};

inline Ball addBall(PhysicsWorld& world, glm::vec3 position, std::uint64_t owner = 2, int layer = 8,
                    float restitution = 0.0f) {
    const BodyId body = world.createBody({.position = position, .owner = owner});
    const ColliderId collider = world.createCollider(
        body, {.shape = Sphere{0.5f}, .layer = layer, .restitution = restitution, .owner = owner});
    return {body, collider};
}

inline std::vector<ContactEvent> stepFor(PhysicsWorld& world, int steps) {
    std::vector<ContactEvent> all;
    for (int i = 0; i < steps; ++i) {
        const auto& events = world.step(0.02f);
        // Copied out within the loop, because the reference is to a list the world returns afresh
        // on each step.
        all.insert(all.end(), events.begin(), events.end());
    }
    return all;
}

}  // namespace engine::test
