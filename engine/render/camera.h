#pragma once

#include "engine/base/color.h"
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

    // Cameras draw lowest depth first; a later one draws over the earlier.
    float depth() const { return mDepth; }
    void setDepth(float depth) { mDepth = depth; }
    // What the picture starts from, unless only the depth is cleared, which
    // leaves the cameras below showing through.
    const Color& backgroundColor() const { return mBackgroundColor; }
    void setBackgroundColor(const Color& color) { mBackgroundColor = color; }
    bool clearDepthOnly() const { return mClearDepthOnly; }
    void setClearDepthOnly(bool depthOnly) { mClearDepthOnly = depthOnly; }
    // Depths in front of the camera over which what it sees fades into the
    // background colour, so distance reads at a glance; none unless the end
    // lies beyond the start.
    float fogStart() const { return mFogStart; }
    float fogEnd() const { return mFogEnd; }
    void setFog(float start, float end) {
        mFogStart = start;
        mFogEnd = end;
    }

private:
    FieldOfView mFieldOfView{CameraProjection::cDefaultFieldOfView};
    float mDepth = 0.0f;
    Color mBackgroundColor = Color::fromBytes(49, 77, 121);
    bool mClearDepthOnly = false;
    float mFogStart = 0.0f;
    float mFogEnd = 0.0f;
};

}  // namespace engine
