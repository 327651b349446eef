#pragma once

#include "engine/base/math_types.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/sequence/sequence.h"
#include "engine/sequence/sequence_handle.h"
#include "toys/toy_base.h"

namespace engine {
class Transform;
}

namespace tw {

// A platform hanging from a winch: sets the ball on itself, hauls it up to
// the top (local height 0) while the winch "Puller" on its base turns and
// its "Rope" shortens, launches it in the base's frame, and sinks back once
// the ball has come to rest.
class ToyLift : public ToyBase {
public:
    static void describe(engine::FieldRegistrar<ToyLift>& r);

    static constexpr float cDefaultSpeed = 9.0f;

    float Speed = cDefaultSpeed;                         // units a second
    engine::Vector3 ReshootVelocity{0.0f, 3.0f, -4.0f};  // in the base's frame

    void release() override;
    // Platform at (0, h, 1) in the base's frame; the rope 0.2 long at the top.
    void setHeight(float h);

protected:
    void awake() override;
    void onEnable() override;
    ToyState onBind(int contactPart, int reserved) override;

private:
    static constexpr float cSeatTime = 0.2f;     // seconds
    static constexpr float cSeatSpin = 200.0f;   // degrees a second
    static constexpr float cWinchTurn = 100.0f;  // degrees per unit of Speed
    static constexpr float cLaunchSpin = -3.0f;

    engine::Sequence carry();
    engine::Sequence lower();
    // Turns the winch by `degrees` about its own x axis.
    void turnWinch(float degrees);
    engine::Quaternion baseRotation() const;

    engine::Transform* mBase = nullptr;
    engine::Transform* mPuller = nullptr;
    engine::Transform* mRope = nullptr;
    float mRestHeight = 0.0f;
    bool mRestTaken = false;
    engine::SequenceHandle mLower;
};

}  // namespace tw
