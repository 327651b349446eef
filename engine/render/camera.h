#pragma once

#include "engine/render/camera_projection.h"
#include "engine/render/ranged_float.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

namespace engine {

class SceneManager;

// A perspective camera placed by its object's world transform, looking along
// the object's forward (+z). The aspect follows the screen size; the near
// plane is 0.3. Screen points are pixels from the lower-left corner.
class Camera : public Component {
public:
    struct FieldOfViewBounds {
        static constexpr float cMin = CameraProjection::cMinFieldOfView;
        static constexpr float cMax = CameraProjection::cMaxFieldOfView;
    };
    using FieldOfView = RangedFloat<FieldOfViewBounds>;
    using Ray = CameraProjection::Ray;

    static void describe(FieldRegistrar<Camera>& r);

    // The enabled camera on the first active object tagged "MainCamera";
    // null when there is none.
    static Camera* main(const SceneManager& scenes);

    // Degrees, vertical; outside 1..179 is clamped with a warning.
    float fieldOfView() const { return mFieldOfView; }
    void setFieldOfView(float degrees);
    float nearClipPlane() const { return CameraProjection::cDefaultNearClip; }
    float farClipPlane() const { return CameraProjection::cDefaultFarClip; }
    float aspect() const;

    // z is the depth in front of the camera along its forward (negative
    // behind it).
    Vector3 worldToScreenPoint(Vector3 world) const;
    // Starts on the near plane; the input's z is ignored.
    Ray screenPointToRay(Vector3 screen) const;

    // The projection as it stands this moment: pose, screen size, field of view.
    CameraProjection projection() const;

private:
    FieldOfView mFieldOfView{CameraProjection::cDefaultFieldOfView};
};

}  // namespace engine
