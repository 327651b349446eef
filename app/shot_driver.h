#pragma once

#include "engine/base/math_types.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

namespace app {

// Stands in for the ball's own aim and stop until the ball plays them: a
// touch shoots "Pip" from rest with a set velocity, and a shot ball that no
// toy holds rolls to a stop (losing mBrake of its speed a frame while it
// touches the ground after its flight) and comes to rest once it has been
// slower than mRestSpeed for mRestTime, releasing the toys of the shot.
class ShotDriver : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<ShotDriver>& r);

    engine::Vector3 mVelocity{0.0f, 0.0f, 8.0f};  // world units per second
    float mRestSpeed = 0.3f;                       // units per second
    float mRestTime = 0.5f;                        // seconds of game time
    float mBrake = 0.03f;                          // share of the speed lost a frame

protected:
    void update() override;

private:
    float mSlowTime = 0.0f;
    bool mHasFlown = false;  // off the ground since the shot
};

}  // namespace app
