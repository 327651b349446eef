#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

struct Sphere {
    float radius = 0.5f;  // metres
};

struct Box {
    glm::vec3 size{1.0f};  // full edge lengths in metres, centred on the pose
};

// Static geometry only (or kinematic): Bullet cannot simulate a dynamic
// concave body. Three indices per triangle, into vertices (local space).
struct TriangleMesh {
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;
};

using ColliderShape = std::variant<Sphere, Box, TriangleMesh>;

}  // namespace engine
