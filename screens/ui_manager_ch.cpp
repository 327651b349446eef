#include "screens/ui_manager_ch.h"

#include "ball/rumblet.h"
#include "core/game_utility_scene.h"
#include "engine/base/log.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_manager.h"
#include "engine/sequence/wait.h"

namespace tw {
namespace {

const engine::Vector3 cOutOfSight{0.0f, -1000.0f, 0.0f};
constexpr float cFireCircleSec = 3.0f;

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

void UIManagerCH::setWingVisible(bool visible, const Rumblet& ball) {
    mWing.visible = visible;
    mWing.size = ball.getRadius();
}

void UIManagerCH::updateWingPos(const Rumblet& ball) {
    mWing.position = ball.getPos();
    mWing.rotation = ball.getRot();
}

void UIManagerCH::showSkillParachute(engine::Vector3 position, engine::Quaternion rotation) {
    mParachute = SkillMarker{true, position, rotation, mParachute.size};
}

void UIManagerCH::showSkillArrow(engine::Vector3 position, engine::Quaternion rotation, float radius, float seconds) {
    mSkillArrow = SkillMarker{true, position + engine::rotate(rotation, engine::Vector3(0, 0, 1)) * (radius + 1.0f),
                              rotation, radius};
    (void)startSequence(GameUtility::invokeAfter(*this, [this] { mSkillArrow.visible = false; }, seconds),
                        "hideSkillArrow");
}

void UIManagerCH::showSkillFireCircle(Rumblet& ball, float radius) {
    mFireCircle.visible = true;
    mFireCircle.size = radius;
    (void)startSequence(seq_FollowFireCircle(engine::Ref<Rumblet>(&ball)), "seq_FollowFireCircle");
}

engine::Sequence UIManagerCH::seq_FollowFireCircle(engine::Ref<Rumblet> ball) {
    const float endTime = engine::Time::time() + cFireCircleSec;
    while (endTime > engine::Time::time() && ball) {
        mFireCircle.position = ball->getPos();
        co_await engine::wait::frame();
    }
    mFireCircle.visible = false;
}

}  // namespace tw
