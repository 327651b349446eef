#pragma once

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Flat rather than holding a Pose, so designated initialisers may skip the placement.
struct BodyDef {
    glm::vec3 position{0.0f};
    glm::quat rotation = glm::identity<glm::quat>();
    bool isKinematic = false;  // moved by code through setPose, pushes dynamic bodies
    float mass = 1.0f;         // kilograms, must be positive
    bool freezeRotation = false;
    glm::vec3 velocity{0.0f};         // m/s
    glm::vec3 angularVelocity{0.0f};  // rad/s
    // Per second; each step divides the velocity by 1 + drag × dt.
    float drag = 0.0f;
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7.0f;  // rad/s, enforced as each step begins
    std::uint64_t owner = 0;          // the caller's key, handed back in contacts
};

}  // namespace engine
