#include "screens/ui_manager_ch.h"

#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_manager.h"

namespace tw {
namespace {

const engine::Vector3 cOutOfSight{0.0f, -1000.0f, 0.0f};

}  // namespace

void UIManagerCH::awake() {
    engine::Physics::ignoreLayerCollision(cBallLayer, cPlaneLayer);
    mInitiated = true;
}

void UIManagerCH::setArrow(int index, engine::Vector3 position, engine::Quaternion rotation) {
    if (index < 0 || index >= cArrowCount) return;
    mArrows[std::size_t(index)] = Arrow{true, position, rotation};
}

void UIManagerCH::clearArrows() {
    for (Arrow& arrow : mArrows) arrow = Arrow{false, cOutOfSight, {1.0f, 0.0f, 0.0f, 0.0f}};
}

void UIManagerCH::showRumbletPlane(engine::Vector3 position) {
    if (!mPlane && pfRumbletPlane) {
        mPlane = sceneObject().manager().instantiate(*pfRumbletPlane, {.parent = &transform()});
    }
    if (!mPlane) {
        engine::Log::warning("[UIManagerCH] no pfRumbletPlane: no aiming plane");
        return;
    }
    mPlane->transform().setPosition(position);
    mPlane->setActive(true);
}

void UIManagerCH::hideRumbletPlane() {
    if (mPlane) mPlane->setActive(false);
}

void UIManagerCH::setPullingPos(engine::Vector3, engine::Vector3, float) { mPullingVisible = true; }

void UIManagerCH::setPullCircle(engine::Vector2, engine::Vector2, float) { mPullingVisible = true; }

void UIManagerCH::setPullingVisible(bool visible, bool) { mPullingVisible = visible; }

void UIManagerCH::describe(engine::FieldRegistrar<UIManagerCH>& r) {
    r.field("pfRumbletPlane", &UIManagerCH::pfRumbletPlane);
}

}  // namespace tw
