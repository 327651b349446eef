#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// World placement of a body or a static collider (metres).
struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation = glm::identity<glm::quat>();
};

}  // namespace engine
