/*
 * Ties a perspective projection to a scene object. Each conversion builds a fresh CameraProjection
 * from the object's pose, the current screen size and the stored field of view, so there is no
 * cached copy to refresh when one of them changes.
 */
#include "engine/render/camera.h"

#include "engine/input/input.h"
#include "engine/render/ranged_float_field.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace engine {

Camera* Camera::main(const SceneManager& scenes) {
    SceneObject* object = scenes.mainCamera();
    if (!object) return nullptr;
    // The object may carry several cameras; disabled ones are passed over and the first enabled
    // one wins.
    for (Camera* camera : object->getComponents<Camera>()) {
        if (camera->enabled()) return camera;
    }
    return nullptr;
}

void Camera::setFieldOfView(float degrees) {
    // The projection holds the rule and its warning; NaN keeps the current value.
    CameraProjection checked;
    // Loaded first so that a refused value falls back to the current angle; without this line it
    // would fall back to the projection's default of 60.
    checked.setFieldOfView(mFieldOfView);
    checked.setFieldOfView(degrees);
    mFieldOfView.value = checked.fieldOfView();
}

float Camera::aspect() const { return float(Input::screenWidth()) / float(Input::screenHeight()); }

CameraProjection Camera::projection() const {
    CameraProjection projection;
    projection.setFieldOfView(mFieldOfView);
    projection.setScreenSize(float(Input::screenWidth()), float(Input::screenHeight()));
    // A refused pose leaves the new projection at the origin, unrotated.
    projection.setPose(transform().position(), transform().rotation());
    return projection;
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const { return projection().worldToScreenPoint(world); }

Camera::Ray Camera::screenPointToRay(Vector3 screen) const { return projection().screenPointToRay(screen); }

void Camera::describe(FieldRegistrar<Camera>& r) {
    r.field("fieldOfView", &Camera::mFieldOfView)
        .field("depth", &Camera::mDepth)
        .field("backgroundColor", &Camera::mBackgroundColor)
        .field("clearDepthOnly", &Camera::mClearDepthOnly)
        .field("fogStart", &Camera::mFogStart)
        .field("fogEnd", &Camera::mFogEnd);
}

}  // namespace engine
