#pragma once

#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

namespace engine {
class Animator;
class RigidBody;
}  // namespace engine

namespace tw {

// A character on foot: turns toward the move it is handed, drives its
// animator's "Forward" and lets the animation's root motion carry its body.
class WalkerCharacter : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<WalkerCharacter>& r);

    // move in world space, up to 1 long; a longer one is normalised.
    void Move(engine::Vector3 move);

    float m_MovingTurnSpeed = 360.0f;      // degrees per second at full forward
    float m_StationaryTurnSpeed = 180.0f;  // degrees per second standing
    float m_MoveSpeedMultiplier = 1.0f;
    float m_AnimSpeedMultiplier = 1.0f;

    bool isGrounded() const { return mGrounded; }
    float getTurnAmount() const { return mTurnAmount; }
    float getForwardAmount() const { return mForwardAmount; }

protected:
    void start() override;
    void onAnimatorMove(const engine::AnimatorMove& move) override;

private:
    void turnTowardMove();
    void driveAnimator(engine::Vector3 localMove);

    engine::Ref<engine::RigidBody> mBody;
    engine::Ref<engine::Animator> mAnimator;
    bool mGrounded = false;  // root motion applies from the first Move on
    float mTurnAmount = 0.0f;  // radians
    float mForwardAmount = 0.0f;
};

}  // namespace tw
