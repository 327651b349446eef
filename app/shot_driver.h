#pragma once

#include "engine/base/math_types.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

namespace app {

// Stands in for the ball's aim in the toys demo, which has no camera to aim
// along: a touch shoots "Pip" from rest with a set velocity. The ball finds
// its own rest, which releases the toys of the shot.
class ShotDriver : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<ShotDriver>& r);

    engine::Vector3 mVelocity{0.0f, 0.0f, 8.0f};  // world units per second

protected:
    void update() override;
};

}  // namespace app
