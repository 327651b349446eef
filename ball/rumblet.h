#pragma once

#include "ball/chara_record.h"
#include "ball/chara_state.h"
#include "ball/rumblet_id.h"

#include "engine/base/math_types.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/ref.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/scene/scene_object.h"

namespace tw {

// The player's ball and the character riding it. This holds what the
// character manager needs to build and swap balls: the character's record,
// the worn decoration and the state a new ball takes over from the old.
class Rumblet : public engine::Component {
public:
    static constexpr engine::LayerMask cGroundMask = engine::layerBit(9);

    static void describe(engine::FieldRegistrar<Rumblet>& r);

    RumbletID getRumbletID() const { return mRumbletID; }

    CharaState getCharaState() const { return mState; }
    bool isCharaState(CharaState state) const { return mState == state; }
    // Only the state: the entry and exit actions come with the ball's play.
    void setCharaState(CharaState state) { mState = state; }

    const CharaRecord& getRumbletData() const { return mData; }
    // Keeps a copy; the ball then answers to the record's character.
    void setRumbletData(const CharaRecord& record);

    // Remembers the decoration the rider wears (a child of the ball).
    void bindDecor(engine::SceneObject& decoration) { mDecoration = engine::Ref<engine::SceneObject>(&decoration); }

    // Takes over other's pose, then its state (without exit or entry
    // actions), its rest positions and its shot heading.
    void copyState(const Rumblet& other);

    // Puts the ball on the ground found within 3 below a point 1 above it,
    // resting on its radius; without ground there it stays where it is.
    void resolveSink();

    // Destroys the ball's object.
    void destroy();

    void setPos(engine::Vector3 position) { transform().setPosition(position); }
    // Holds the body still: kinematic, with no velocity.
    void fixRigidBody();
    // The ball's mesh and its decoration.
    void setVisible(bool visible);
    void setHomeStage() { mIsHomeStage = true; }
    bool isInHomeStage() const { return mIsHomeStage; }
    // The aim arrows live in the character-space UI, which shows none yet.
    void clearArrows() {}
    // A rider with one of these skills rolls on water; false without a record.
    bool isWaterSkill() const;
    // The stage intro and the home hub's start; both leave the ball ready
    // to aim until the ball plays them out.
    void startIntro() { mState = CharaState::Idle; }
    void startHomeStage() { mState = CharaState::Idle; }

private:
    RumbletID mRumbletID = RumbletID::Invalid;
    CharaRecord mData;
    engine::Ref<engine::SceneObject> mDecoration;
    CharaState mState = CharaState::Invalid;
    bool mIsHomeStage = false;
    engine::Vector3 mPrevPos{0.0f};  // where the ball stood before the current shot
    engine::Vector3 mLastPos{0.0f};  // where it last came to rest
    engine::Quaternion mShootRotate = engine::identityRotation();
};

}  // namespace tw
