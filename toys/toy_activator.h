#pragma once

#include "core/sound_effect.h"
#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/scene/field_registrar.h"
#include "engine/sequence/sequence.h"
#include "toys/toy_base.h"

#include <vector>

namespace tw {

class UIController;

// The switch toy: sets the controllers of its targets going when the shot
// ball flies into it, and as set can hold and re-shoot the ball, keep the
// shot alive while the gimmicks move and move the ball's return point.
//
// Targets: whose controllers play. IsPauseRumblet, PauseFrame: hold the ball
// that long. ReshootVelocity: the re-shot in the activator's frame.
// SoundEffect: played on activation. ActivateGimmickTime, GimmickTime: keep
// the shot going while gimmicks move. ActiveOnlyOnce: never released.
// ChangeLastPosition: the ball's return point moves next to the activator.
class ToyActivator : public ToyBase {
public:
    static void describe(engine::FieldRegistrar<ToyActivator>& r) { describeActivator(r); }
    // The settings, for a derived toy's describe().
    template <class C>
    static void describeActivator(engine::FieldRegistrar<C>& r) {
        r.field("Targets", static_cast<std::vector<engine::Ref<engine::SceneObject>> C::*>(&ToyActivator::Targets))
            .field("IsPauseRumblet", static_cast<bool C::*>(&ToyActivator::IsPauseRumblet))
            .field("PauseFrame", static_cast<float C::*>(&ToyActivator::PauseFrame))
            .field("ReshootVelocity", static_cast<engine::Vector3 C::*>(&ToyActivator::ReshootVelocity))
            .field("SoundEffect", static_cast<tw::SoundEffect C::*>(&ToyActivator::SoundEffect))
            .field("ActivateGimmickTime", static_cast<bool C::*>(&ToyActivator::ActivateGimmickTime))
            .field("GimmickTime", static_cast<float C::*>(&ToyActivator::GimmickTime))
            .field("ActiveOnlyOnce", static_cast<bool C::*>(&ToyActivator::ActiveOnlyOnce))
            .field("ChangeLastPosition", static_cast<bool C::*>(&ToyActivator::ChangeLastPosition));
    }

    // Stays bound for good when ActiveOnlyOnce is set.
    void release() override;

    std::vector<engine::Ref<engine::SceneObject>> Targets;
    bool IsPauseRumblet = false;  // hold the ball, then re-shoot it
    float PauseFrame = 2.4f;      // seconds of game time, despite the name
    engine::Vector3 ReshootVelocity{0.0f};  // in the activator's frame
    tw::SoundEffect SoundEffect = tw::SoundEffect::None;
    bool ActivateGimmickTime = false;
    float GimmickTime = 3.0f;  // seconds
    bool ActiveOnlyOnce = false;
    bool ChangeLastPosition = false;

    const std::vector<engine::Ref<UIController>>& targetControllers() const { return mTargetController; }

protected:
    // Collects the targets' controllers.
    void awake() override;
    ToyState onBind(int contactPart, int reserved) override;

    engine::Sequence activate();

    std::vector<engine::Ref<UIController>> mTargetController;

private:
    static constexpr float cReshootSpin = -3.0f;
    static constexpr float cDashSpeed = 10.0f;  // re-shots faster along z show the dash
    static constexpr float cReturnDistance = 2.0f;

    // Steps taken after the hold, or at once without it.
    void keepShotAlive() const;
    void moveReturnPoint(Rumblet& ball) const;
};

}  // namespace tw
