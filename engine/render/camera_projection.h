#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Perspective projection of a camera between the world and the screen. The
// camera looks along its local +z with y up; screen points are pixels from
// the lower-left corner, viewport points are 0..1 over the screen.
class CameraProjection {
public:
    struct Ray {
        glm::vec3 origin;
        glm::vec3 direction;  // unit length
    };

    static constexpr float cDefaultFieldOfView = 60.0f;  // degrees, vertical
    static constexpr float cDefaultNearClip = 0.3f;
    static constexpr float cDefaultFarClip = 1000.0f;
    static constexpr float cMinFieldOfView = 1.0f;
    static constexpr float cMaxFieldOfView = 179.0f;

    // Degrees, vertical; clamped to [1, 179] with a warning.
    void setFieldOfView(float degrees);
    float fieldOfView() const { return mFieldOfView; }

    // World units; 0 < near < far, else refused with a warning.
    void setClipPlanes(float nearClip, float farClip);
    float nearClip() const { return mNearClip; }
    float farClip() const { return mFarClip; }

    // Pixels; a size that is not positive is refused with a warning.
    void setScreenSize(float width, float height);
    glm::vec2 screenSize() const { return mScreenSize; }
    float aspect() const { return mScreenSize.x / mScreenSize.y; }

    // The rotation is normalised; a zero or non-finite pose is refused.
    void setPose(glm::vec3 position, glm::quat rotation);
    glm::vec3 position() const { return mPosition; }
    glm::quat rotation() const { return mRotation; }
    glm::vec3 forward() const;

    // x, y in pixels (or 0..1) and z = depth in front of the camera, along its
    // forward; z < 0 behind it, where x and y come out mirrored. A point in
    // the camera's own plane (depth 0) has no projection and maps to the
    // centre.
    glm::vec3 worldToScreenPoint(glm::vec3 world) const;
    glm::vec3 worldToViewportPoint(glm::vec3 world) const;

    // The inverse: z of the input is the depth of the world point returned.
    glm::vec3 screenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 viewportToWorldPoint(glm::vec3 viewport) const;

    // Rays through a point start on the near plane; the input's z is ignored.
    Ray screenPointToRay(glm::vec3 screen) const;
    Ray viewportPointToRay(glm::vec3 viewport) const;

private:
    float tanHalfFieldOfView() const;
    // The view-space direction through a viewport point, with depth 1.
    glm::vec3 viewDirection(glm::vec2 viewport) const;
    glm::vec2 toViewport(glm::vec3 screen) const;

    float mFieldOfView = cDefaultFieldOfView;
    float mNearClip = cDefaultNearClip;
    float mFarClip = cDefaultFarClip;
    glm::vec2 mScreenSize{640.0f, 1136.0f};  // the UI reference size until told
    glm::vec3 mPosition{0.0f};
    glm::quat mRotation = glm::identity<glm::quat>();
};

}  // namespace engine
