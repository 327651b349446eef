#pragma once

#include "engine/base/math_types.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/ref.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/sequence/sequence.h"
#include "toys/toy_base.h"

namespace engine {
class SceneObject;
}

namespace tw {

class UIController;

// A cannon: the ball hops onto its mouth shrinking, the hatch opens with the
// camera pulled in, and 0.4 s later it is fired from the muzzle of the
// turret "Turret" (children "Hatch" with its controller, "FireEffect").
class ToyCannon : public ToyBase {
public:
    static void describe(engine::FieldRegistrar<ToyCannon>& r);

    float Power = 20.0f;  // launch speed
    float Jump = 0.8f;    // height of the hop at its middle

    // Rewinds the hatch; the fire effect stays shown.
    void release() override;
    engine::Vector3 getPos() const;

protected:
    void awake() override;
    // Hides the fire effect once every object has been set up.
    void start() override;
    ToyState onBind(int contactPart, int reserved) override;

private:
    static constexpr float cHopTime = 0.4f;     // seconds
    static constexpr float cHatchWait = 0.4f;   // seconds
    static constexpr float cHopSpin = -200.0f;  // degrees a second
    static constexpr float cShotSpin = 20.0f;
    static constexpr float cShake = 0.1f;

    engine::Sequence seq_Fire();

    engine::Ref<UIController> mHatch;
    engine::Ref<engine::SceneObject> mFireEffect;
    // Read once: a turret turned later does not change the shot.
    engine::Quaternion mTurretRotation = engine::identityRotation();
    const engine::Vector3 mEntryOffset{0.0f, 1.0f, 0.0f};    // world axes
    const engine::Vector3 mPivotOffset{0.0f, 0.906f, 0.0f};  // world axes
    const engine::Vector3 mMuzzleOffset{0.0f, 0.2f, 0.8f};   // the turret's axes
};

}  // namespace tw
