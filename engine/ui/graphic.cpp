/*
 * Answers what a graphic must ask of its ancestors: which canvas holds it, how far it is faded,
 * and whether a screen point falls in its rect. The hit test takes the root of the nearest canvas
 * to choose between pixel space and a camera ray, then compares in the rect's local space, so a
 * turned or scaled rect needs no special case.
 */
#include "engine/ui/graphic.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/camera_projection.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

#include <cmath>

namespace engine {
namespace {

// Where the screen point's ray meets the plane of the rect, in the rect's
// local space; nullopt when the plane is edge-on or behind the camera. An
// object without a Camera component projects with the default lens.
std::optional<Vector3> throughCamera(const SceneObject& camera, const Transform& rect, Vector2 point) {
    CameraProjection projection;
    if (const Camera* lens = camera.getComponent<Camera>()) {
        projection = lens->projection();
    } else {
        projection.setScreenSize(float(Input::screenWidth()), float(Input::screenHeight()));
        projection.setPose(camera.transform().position(), camera.transform().rotation());
    }
    const CameraProjection::Ray ray = projection.screenPointToRay({point.x, point.y, 0.0f});
    const Vector3 normal = rect.forward();
    // Near zero when the ray runs along the plane, where the division below would give no usable
    // distance.
    const float facing = glm::dot(ray.direction, normal);
    if (std::fabs(facing) < 1e-6f) return std::nullopt;
    const float distance = glm::dot(rect.position() - ray.origin, normal) / facing;
    if (distance < 0.0f) return std::nullopt;
    return rect.inverseTransformPoint(ray.origin + ray.direction * distance);
}

}  // namespace

RectTransform* Graphic::rectTransform() const { return mRect.get(sceneObject()); }

Canvas* Graphic::canvas() const {
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (Canvas* found = t->sceneObject().getComponent<Canvas>()) return found;
    }
    return nullptr;
}

float Graphic::inheritedAlpha() const {
    float alpha = mColor.a;
    // The walk starts at the graphic's own object and does not stop at a canvas. A colour alpha of
    // 0.8 under two groups of 0.5 gives 0.2.
    for (const Transform* t = &transform(); t; t = t->parent()) {
        for (const CanvasGroup* group : t->sceneObject().getComponents<CanvasGroup>()) {
            if (group->enabled()) alpha *= group->alpha();
        }
    }
    return alpha;
}

bool Graphic::rectContainsScreenPoint(Vector2 point) const {
    const RectTransform* rect = rectTransform();
    const Canvas* own = canvas();
    if (!rect || !own) return false;
    const Canvas& root = own->rootCanvas();
    std::optional<Vector3> local;
    if (root.isScreenSpace()) {
        // Screen-space rects have their world positions in pixels, so the screen point already is
        // a world point at z = 0.
        local = transform().inverseTransformPoint({point.x, point.y, 0.0f});
    } else if (const SceneObject* camera = root.worldCamera()) {
        local = throughCamera(*camera, transform(), point);
    }
    // The local point stays empty when a world-space root has no camera or the ray misses the
    // plane; both count as no hit.
    return local && rect->rect().contains({local->x, local->y});
}

}  // namespace engine
