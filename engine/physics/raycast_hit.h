#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/physics/physics_ids.h"

namespace engine {

// A ray or sphere-cast hit. For a sphere cast, point is where the sphere
// touches the collider and distance is how far its centre travelled.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // unit, pointing out of the hit collider
    float distance = 0.0f;   // metres from the origin along the direction
    ColliderId collider;
    std::uint64_t owner = 0;
};

}  // namespace engine
