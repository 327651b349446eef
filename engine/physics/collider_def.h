#pragma once

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/collider_shape.h"

namespace engine {

struct ColliderDef {
    ColliderShape shape = Sphere{};
    // Where a static collider sits; for a body's collider, where it sits in the body's frame.
    glm::vec3 position{0.0f};
    glm::quat rotation = glm::identity<glm::quat>();
    bool isTrigger = false;
    bool enabled = true;
    int layer = 0;  // 0..31
    float friction = 0.6f;     // combined with the other side's by averaging
    float restitution = 0.0f;  // likewise
    // Metres of lever against rolling (torque per unit of normal force); likewise.
    float rollingFriction = 0.0f;
    std::uint64_t owner = 0;   // the caller's key (a scene object id), handed back in hits and contacts
};

}  // namespace engine
