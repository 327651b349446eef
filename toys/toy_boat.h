#pragma once

#include "engine/base/math_types.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/sequence/sequence.h"
#include "engine/sequence/sequence_handle.h"
#include "toys/toy_base.h"

namespace tw {

// A boat: seats the ball, sails from its berth (where it is placed) to its
// landing (its parent's origin) with a gentle start and stop, launches the
// ball in its own axes, and sails back once the ball has come to rest.
class ToyBoat : public ToyBase {
public:
    static void describe(engine::FieldRegistrar<ToyBoat>& r);

    static constexpr float cDefaultSpeed = 9.0f;

    float Speed = cDefaultSpeed;                        // units a second
    engine::Vector3 ReshootVelocity{0.0f, 5.0f, 5.0f};  // in the boat's axes

    void release() override;

protected:
    void awake() override;
    ToyState onBind(int contactPart, int reserved) override;

private:
    static constexpr float cSeatTime = 0.2f;    // seconds
    static constexpr float cSeatSpin = 200.0f;  // degrees a second
    static constexpr float cLaunchSpin = -3.0f;

    engine::Sequence seq_Sail();
    engine::Sequence seq_SailBack();
    // Eased share of the crossing after `elapsed` seconds.
    float sailed(float elapsed) const;

    engine::Vector3 mHomePosition{0.0f};  // the berth, local
    float mTravelTime = 0.0f;             // seconds a crossing
    engine::SequenceHandle mSailBack;
};

}  // namespace tw
