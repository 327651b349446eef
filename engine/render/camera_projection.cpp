/*
 * Converts points between the world, the viewport and the screen, and builds rays through them.
 * The setters clamp or refuse bad input, so the conversions can divide by the screen size and the
 * tangent without checks. The screen functions only scale around the viewport ones, and both
 * directions use the same tangent and aspect, which makes them inverses.
 */
#include "engine/render/camera_projection.h"

#include "engine/base/log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void CameraProjection::setFieldOfView(float degrees) {
    // Has to come first: NaN compares false against both limits below and would be stored.
    if (!std::isfinite(degrees)) {
        Log::warning("[CameraProjection] field of view is not a finite number; kept");
        return;
    }
    if (degrees < cMinFieldOfView || degrees > cMaxFieldOfView) {
        Log::warning("[CameraProjection] field of view out of range; clamped to 1..179 degrees");
        degrees = std::clamp(degrees, cMinFieldOfView, cMaxFieldOfView);
    }
    mFieldOfView = degrees;
}

void CameraProjection::setClipPlanes(float nearClip, float farClip) {
    // Written so that NaN fails too.
    if (!(nearClip > 0.0f && farClip > nearClip && std::isfinite(farClip))) {
        Log::warning("[CameraProjection] clip planes need 0 < near < far; kept");
        return;
    }
    mNearClip = nearClip;
    mFarClip = farClip;
}

void CameraProjection::setScreenSize(float width, float height) {
    if (!(width > 0.0f && height > 0.0f && std::isfinite(width) && std::isfinite(height))) {
        Log::warning("[CameraProjection] screen size must be positive; kept");
        return;
    }
    mScreenSize = {width, height};
}

void CameraProjection::setPose(glm::vec3 position, glm::quat rotation) {
    // One test on the length covers the four components, as a NaN or infinity in any of them makes
    // it non-finite.
    const float length = glm::length(rotation);
    if (!finite(position) || !std::isfinite(length) || length == 0.0f) {
        Log::warning("[CameraProjection] pose is not finite or has a zero rotation; kept");
        return;
    }
    mPosition = position;
    mRotation = rotation / length;
}

glm::vec3 CameraProjection::forward() const { return mRotation * glm::vec3(0.0f, 0.0f, 1.0f); }

// The clamp to 179 degrees keeps the half angle under 90, so the tangent stays positive and
// finite; at 60 degrees it is about 0.577.
float CameraProjection::tanHalfFieldOfView() const { return std::tan(glm::radians(mFieldOfView) * 0.5f); }

glm::vec3 CameraProjection::viewDirection(glm::vec2 viewport) const {
    const float tanHalf = tanHalfFieldOfView();
    return {(viewport.x * 2.0f - 1.0f) * tanHalf * aspect(), (viewport.y * 2.0f - 1.0f) * tanHalf, 1.0f};
}

glm::vec2 CameraProjection::toViewport(glm::vec3 screen) const {
    return {screen.x / mScreenSize.x, screen.y / mScreenSize.y};
}

glm::vec3 CameraProjection::worldToViewportPoint(glm::vec3 world) const {
    const glm::vec3 view = glm::inverse(mRotation) * (world - mPosition);
    if (view.z == 0.0f) return {0.5f, 0.5f, 0.0f};
    const float tanHalf = tanHalfFieldOfView();
    // Depth 2 at 60 degrees sees 2 * 0.577 = 1.155 units up from the centre; a point at that
    // height gives y = 1, the viewport's top edge.
    const float x = view.x / (view.z * tanHalf * aspect());
    const float y = view.y / (view.z * tanHalf);
    return {(x + 1.0f) * 0.5f, (y + 1.0f) * 0.5f, view.z};
}

glm::vec3 CameraProjection::worldToScreenPoint(glm::vec3 world) const {
    const glm::vec3 viewport = worldToViewportPoint(world);
    return {viewport.x * mScreenSize.x, viewport.y * mScreenSize.y, viewport.z};
}

glm::vec3 CameraProjection::viewportToWorldPoint(glm::vec3 viewport) const {
    // The direction has depth 1, so scaling by z gives a depth along forward, not a distance along
    // the ray. Normalising it first would break the round trip.
    return mPosition + mRotation * (viewDirection(viewport) * viewport.z);
}

glm::vec3 CameraProjection::screenToWorldPoint(glm::vec3 screen) const {
    return viewportToWorldPoint({toViewport(screen), screen.z});
}

CameraProjection::Ray CameraProjection::viewportPointToRay(glm::vec3 viewport) const {
    const glm::vec3 direction = viewDirection(viewport);
    // The origin uses the direction before normalising, for the same reason: only then does the
    // ray start on the near plane away from the centre too.
    return {mPosition + mRotation * (direction * mNearClip), glm::normalize(mRotation * direction)};
}

CameraProjection::Ray CameraProjection::screenPointToRay(glm::vec3 screen) const {
    return viewportPointToRay({toViewport(screen), 0.0f});
}

}  // namespace engine
