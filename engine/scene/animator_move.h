#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Root motion the animator wants applied this frame.
struct AnimatorMove {
    glm::vec3 deltaPosition{0.0f};
    glm::quat deltaRotation = glm::identity<glm::quat>();
};

}  // namespace engine
