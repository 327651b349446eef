#pragma once

#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/sequence/sequence.h"
#include "toys/toy_base.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace tw {

// A straight rail, one of a pair. The entry rail pulls the ball onto its
// track (onto the start with a hop after a body hit, onto the nearest point
// after an arm hit), runs it to the end and throws it up and forward in its
// own frame. The track runs along the local z of its child "RailArm", as
// long as the z scale of "RailArm/RailLong" says; the ball finds the rail on
// the parent (an arm: the grandparent) of the touched collider.
class ToyRail : public ToyBase {
public:
    static void describe(engine::FieldRegistrar<ToyRail>& r);

    engine::Ref<engine::SceneObject> mRailPairObj;
    bool mIsBegin = true;  // only the entry rail of a pair takes the ball

    bool isBegin() const { return mIsBegin; }
    engine::Vector3 getStartPos() const;
    engine::Vector3 getEndPos() const;
    engine::Vector3 getPos() const;

protected:
    void awake() override;
    ToyState onBind(int contactPart, int reserved) override;

private:
    static constexpr float cBodyApproachTime = 0.4f;  // seconds
    static constexpr float cArmApproachTime = 0.1f;   // seconds
    static constexpr float cHopHeight = 2.0f;
    static constexpr float cApproachSpin = 200.0f;  // degrees a second
    static constexpr float cRideSpeed = 12.0f;      // units a second
    static constexpr float cRideSpin = 1200.0f;     // degrees a second
    static constexpr float cRideLimit = 5.0f;       // seconds
    static constexpr float cSnapDistanceSq = 0.1f;
    static constexpr float cLaunchSpin = 10.0f;

    engine::Sequence approach(bool fromBody);
    engine::Sequence ride(engine::Vector3 entry);
    // The arm's rotation; the rail's own without an arm.
    engine::Quaternion armRotation() const;

    engine::Ref<ToyRail> mRailPair;
    engine::Transform* mRailArm = nullptr;
    float mRailLength = 1.0f;
    const engine::Vector3 mStartOffset{0.0f, 0.75f, 0.827f};  // in the arm's frame
};

}  // namespace tw
