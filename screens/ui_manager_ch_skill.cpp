// The skill markers of the character-space UI.
#include "screens/ui_manager_ch.h"

#include "ball/rumblet.h"
#include "core/game_utility_scene.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/time.h"
#include "engine/sequence/wait.h"

namespace tw {
namespace {

constexpr float cFireCircleSec = 3.0f;

}  // namespace

void UIManagerCH::setWingVisible(bool visible, const Rumblet& ball) {
    mWing.visible = visible;
    // Written even when hiding, so the size is that of the latest call.
    mWing.size = ball.getRadius();
}

void UIManagerCH::updateWingPos(const Rumblet& ball) {
    mWing.position = ball.getPos();
    mWing.rotation = ball.getRot();
}

void UIManagerCH::showSkillParachute(engine::Vector3 position, engine::Quaternion rotation) {
    // The whole marker is replaced, so the old size is passed along to survive.
    mParachute = SkillMarker{true, position, rotation, mParachute.size};
}

void UIManagerCH::showSkillArrow(engine::Vector3 position, engine::Quaternion rotation, float radius, float seconds) {
    // One unit beyond the radius along the rotation's +z: from the origin, unrotated, a radius of
    // 2 gives (0, 0, 3), while the stored size stays 2.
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
    // The end is fixed once at the start, so slow frames do not lengthen the follow.
    const float endTime = engine::Time::time() + cFireCircleSec;
    // A ball that goes away ends the loop early; the marker then keeps its last position and is
    // hidden below.
    while (endTime > engine::Time::time() && ball) {
        mFireCircle.position = ball->getPos();
        co_await engine::wait::frame();
    }
    mFireCircle.visible = false;
}

}  // namespace tw
