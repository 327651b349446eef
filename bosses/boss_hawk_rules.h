#pragma once

#include "ball/chara_state.h"
#include "engine/base/math_types.h"
#include "engine/base/quaternion_math.h"

#include <optional>

namespace tw {

// What the hawk boss decides once a frame from the ball's phase and place:
// where it drops in, how it hovers and flies, when it perches and when the
// ball beats it. Plain, so the transition table is tested without a scene;
// BossHawk moves its object by the pose and acts on the events.
class BossHawkRules {
public:
    static constexpr float ApproachRate = 20.0f;  // easing factor = delta time x this
    static constexpr float AppearLimitZ = -24.0f;
    static constexpr float RetreatLimitZ = -33.0f;
    static constexpr float BeatRadius = 1.5f;

    // The hawk's world placement, changed in place by step.
    struct Pose {
        engine::Vector3 position{0.0f};
        engine::Quaternion rotation = engine::identityRotation();
    };
    struct BallView {
        CharaState state = CharaState::Invalid;
        engine::Vector3 position{0.0f};
        // The heading of the ball camera's base; none without a camera, and
        // the perched hawk then keeps its facing.
        std::optional<float> cameraYaw;
    };
    // What a frame did besides moving the hawk.
    struct Events {
        bool droppedIn = false;  // the danger marker goes under the ball
        bool tookOff = false;    // the marker goes away
        bool perched = false;    // the collider goes off
        bool beaten = false;
    };

    // The hover point starts where the hawk stands.
    explicit BossHawkRules(engine::Vector3 startPosition) : mTargetPos(startPosition) {}

    // deltaTime: seconds of scaled time.
    Events step(const BallView& ball, float deltaTime, Pose& pose);

    engine::Vector3 hoverPoint(engine::Vector3 ballPosition) const;
    // The danger marker's place under a resting ball.
    static engine::Vector3 markerPoint(engine::Vector3 ballPosition);
    const engine::Vector3& perchPosition() const { return mPerchPos; }
    const engine::Quaternion& hoverRotation() const { return mHoverRotation; }

    CharaState getCharaState() const { return mCharaState; }
    bool isPerched() const { return mIsPerched; }
    bool isDefeated() const { return mIsDefeated; }
    const engine::Vector3& getTargetPos() const { return mTargetPos; }

private:
    void perch(Pose& pose, Events& events);

    const engine::Vector3 mHoverOffset{0.0f, 2.5f, 5.0f};  // doubled: the flight velocity in the hawk's axes
    const engine::Vector3 mPerchPos{30.0f, 17.0f, -40.0f};
    const engine::Quaternion mHoverTurn = engine::euler(0.0f, -45.0f, 0.0f);
    const engine::Quaternion mHoverRotation = engine::euler(20.0f, 135.0f, 0.0f);
    // Only Invalid, Idle or Shoot: the ball phase last reacted to.
    CharaState mCharaState = CharaState::Invalid;
    engine::Vector3 mTargetPos;
    bool mIsPerched = false;
    bool mIsDefeated = false;
};

}  // namespace tw
