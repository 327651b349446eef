#pragma once

#include "ball/building_fade.h"
#include "ball/chara_record.h"
#include "ball/chara_state.h"
#include "ball/fruit_kind.h"
#include "ball/rumblet_id.h"
#include "ball/shot_path.h"
#include "ball/shot_path_segment.h"
#include "ball/skill_state.h"
#include "ball/toy_state.h"
#include "core/sound_effect.h"

#include "engine/base/math_types.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/ref.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/scene/scene_object.h"
#include "engine/sequence/sequence.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine {
class Collider;
class MeshRenderer;
class RigidBody;
}  // namespace engine

namespace tw {

class AudioManager;
class RumbletCam;
class SequenceData;
class TouchInput;
class UIManager2D;
class UIManagerCH;
class World;

// The player's ball and the character riding it: aimed, charged and
// launched by touch, rolling under physics, reacting to tagged surfaces,
// collecting items and coming to rest. Its sources go by concern: states and
// lifecycle here and in rumblet_states.cpp, aiming in rumblet_aim.cpp,
// rolling and the physics step in rumblet_roll.cpp, contacts in
// rumblet_contacts.cpp, the rider's skill in rumblet_skill.cpp (taps) and
// rumblet_skill_held.cpp (held touches, spins) over ball/skill_table.h, and
// its timed sequences under ball/sequences/.
class Rumblet : public engine::Component {
public:
    static constexpr float cPushPower = 20.0f;
    static constexpr float cJumpSoundVelocityY = 1.2f;
    static constexpr float cForceHellHeight = -200.0f;
    static constexpr float cReadyWaitSec = 0.6f;
    static constexpr float cWaitHellTime = 2.0f;
    static constexpr float cShadowMargin = 0.15f;
    static constexpr float cStopSpeed = 0.3f;
    static constexpr float cFlatDot = 0.998f;
    static constexpr float cSlowSpeed = 1.0f;
    static constexpr float cSlowStopSec = 2.0f;
    static constexpr float cBankerWait = 0.5f;
    static constexpr float cCameraRatioDistMin = 5.0f;
    static constexpr float cCameraRatioDistMax = 15.0f;
    static constexpr float cCameraRatioMaxLimit = 0.8f;
    static constexpr float cLaunchGrace = 0.2f;  // seconds after launch without stop detection

    static constexpr engine::LayerMask cPlayerMask = engine::layerBit(8);
    static constexpr engine::LayerMask cGroundMask = engine::layerBit(9);
    static constexpr engine::LayerMask cWallMask = engine::layerBit(10);
    static constexpr engine::LayerMask cCollisionMask = cGroundMask | cWallMask;
    static constexpr engine::LayerMask cItemMask = engine::layerBit(11);
    static constexpr engine::LayerMask cPlaneMask = engine::layerBit(12);

    static void describe(engine::FieldRegistrar<Rumblet>& r);

    // ---- Accessors ----
    RumbletID getRumbletID() const { return mRumbletID; }
    engine::Vector3 getPos() const;
    engine::Quaternion getRot() const;
    engine::Vector3 getRight() const;
    void setPos(engine::Vector3 position);
    void setPosRot(engine::Vector3 position, engine::Quaternion rotation);
    void setScale(float t);
    float getRadius() const;
    RumbletCam* getCamera() const { return mCamera.get(); }
    TouchInput* getInput() const { return mInput.get(); }
    World* getWorld() const { return mWorld.get(); }
    AudioManager* getAudio() const { return mAudio.get(); }
    engine::RigidBody* getBody() const { return mBody.get(); }

    const CharaRecord& getRumbletData() const { return mData; }
    bool hasRumbletData() const { return mHasData; }
    // Keeps a copy; the ball then answers to the record's character.
    void setRumbletData(const CharaRecord& record);
    // The owned record of this character; the table's master record, with a
    // warning, when it is not owned.
    void reloadRumbletData();

    CharaState getCharaState() const { return mState; }
    CharaState getLastState() const { return mLastState; }
    bool isCharaState(CharaState state) const { return mState == state; }
    float getStateTime() const { return mStateTime; }
    // Runs the old state's exit action and the new one's entry action, even
    // when the state does not change.
    void setCharaState(CharaState next);
    ToyState getToyState() const { return mToyState; }
    void releaseToyState() { mToyState = ToyState::None; }
    SkillState getSkillState() const { return mSkillState; }
    bool isSkillState(SkillState state) const { return mSkillState == state; }
    bool isSkillReady() const { return isSkillState(SkillState::Ready); }
    bool isSkillActive() const { return isSkillState(SkillState::Active); }
    bool isSkillDone() const { return isSkillState(SkillState::Done); }
    bool isInHomeStage() const { return mIsHomeStage; }
    void setHomeStage() { mIsHomeStage = true; }
    void setLastPositionDirect(engine::Vector3 p) { mLastPos = p; }
    engine::Vector3 getLastPos() const { return mLastPos; }
    engine::Vector3 getPrevPos() const { return mPrevPos; }
    void back2PrevPosition() { setPos(mPrevPos); }
    void fixRigidBody();
    void releaseRigidBody();
    void setFreeze(bool freeze) { setCharaState(freeze ? CharaState::Freeze : CharaState::Idle); }
    void setVisible(bool visible);
    void bindDecor(engine::SceneObject& decoration) { mDecoration = engine::Ref<engine::SceneObject>(&decoration); }
    void setDecorVisible(bool visible);
    // Takes over other's pose (when both have one), then its state (without
    // exit or entry actions), its rest positions and its shot heading.
    void copyState(const Rumblet& other);
    void destroy();
    bool isHowHelpActive() const;
    bool isRouletteActive() const;
    int getBounceCount() const { return mBounceCount; }
    bool isHitInStep() const { return mHitInStep; }

    // ---- Coming to rest, the goal, a miss ----
    void standup();
    void gameClear(int nextStage);
    void startHell();
    void startIntro();
    void startHomeStage();

    // ---- Aiming, charging, shooting ----
    void updateIdle();
    void updateAim();
    void updateCharge();
    void calcShotPath();
    const std::vector<ShotPathSegment>& getShotPath() const { return mShotPath; }
    void updateArrows();
    void clearArrows();
    void readyAndShoot(float power);
    void useFruit();
    float getPower() const;
    void shoot(engine::Vector3 force, engine::Quaternion rotation, float torque);
    void shoot(engine::Vector3 force, float torque) { shoot(force, mShootRotate, torque); }
    void addForce(engine::Vector3 force);
    engine::Quaternion getShootRotate() const { return mShootRotate; }
    void setShootRotate(engine::Quaternion rotation) { mShootRotate = rotation; }
    // The heading stays when the ball has no horizontal velocity.
    void adjustShootRotateFromVelocity();
    void fixRotateToShootRotate();

    // ---- Rolling, the physics step, placement ----
    void updateShoot();
    void updateBuildingFade();
    void restoreBuildings();
    const BuildingFade& getBuildingFade() const { return mFade; }
    void updateCamera();
    // Puts the ball on the ground found within 3 below a point 1 above it,
    // resting on its radius; without ground there it stays where it is.
    void resolveSink();
    engine::Vector2 world2UIPos(engine::Vector3 p) const;
    void slerpRot(engine::Quaternion q, float t);
    void rotate(engine::Vector3 axis, float degrees);

    // ---- Contacts and items ----
    static FruitKind tag2Fruit(std::string_view tag);
    void gainFruit(FruitKind kind);
    void gainCandy();
    void touchOverlaps();
    void collectItems(float radius);
    void explode();
    void emitDashEffect(engine::Quaternion rotation);

    // ---- The rider's skill ----
    bool isWaterSkill() const;
    // True when the skill took the frame.
    bool updateSkill(bool pressed, bool pressing);
    void endSkill();
    void checkShowSkillInGame();

    // ---- Timed sequences ----
    engine::Sequence seq_Intro();
    engine::Sequence seq_HomeStage();
    engine::Sequence seq_Shoot(float power);
    engine::Sequence seq_Hell();
    engine::Sequence seq_GameOver(bool isHungry);
    static constexpr float cSkillReactWait = 0.4f;  // seconds held still before a push, flight or blast
    static constexpr float cGliderSec = 1.0f;       // seconds of a flight
    engine::Sequence seq_SkillShot(engine::Vector3 push, float torque, bool keepActive);
    engine::Sequence seq_SkillFly(engine::Vector3 flyVelocity);
    engine::Sequence seq_SkillBomb();
    engine::Sequence seq_DelayedBomb();
    engine::Sequence seq_SkillCollect();

protected:
    int executionOrder() const override { return -100; }  // owns its touch input: reads it first
    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionStay(const engine::Collision& collision) override;
    void onDisable() override;

private:
    void onEnterIdle();
    void onExitIdle(CharaState next);
    void onEnterAim();
    void onEnterCharge();
    void onExitCharge(CharaState next);
    void onEnterShoot();
    void onExitShoot(CharaState next);
    void openTutorialHintOnIdle();
    void bindToy(engine::Collider& other, std::string_view tag);
    void takeItem(engine::Collider& other, std::string_view tag);
    void touchHomeObj(engine::Collider& other);
    void countImpact(const engine::Collision& collision);
    void updateMarker(bool (World::*has)() const, engine::Vector3 (World::*pos)() const,
                      void (UIManagerCH::*show)(float, float));
    void playSE(SoundEffect se) const;
    bool touchSkill();
    SkillState heldSkill(bool pressing);
    void glide();
    void parachute();
    void startPush(engine::Vector3 push, float torque, bool keepActive);
    void startSkillSequence(engine::Sequence sequence, const char* name);
    // Zooms in and holds the ball still where it is; returns the zoom it had.
    float holdForSkill();
    // Stops the ball where it is, in the air or not, with the skill's sound and flash.
    void flashSkill();
    void setSkillState(SkillState state);
    void setSkillTimeScale(float scale);
    // The skill's news for the player: "[Rumblet] skill ..." info lines.
    void reportSkill(std::string_view text) const;
    ShotPathSetup pathSetup() const;
    bool isStaminaOut() const;
    // The ball's news for the player: "[Rumblet] ..." info lines.
    static void report(std::string_view text);

    RumbletID mRumbletID = RumbletID::Invalid;
    engine::Ref<engine::RigidBody> mBody;
    CharaState mState = CharaState::Invalid;
    CharaState mLastState = CharaState::Invalid;
    float mStateTime = 0.0f;  // seconds since the last state change
    ToyState mToyState = ToyState::None;
    SkillState mSkillState = SkillState::None;
    bool mIsHomeStage = false;
    bool mHomeButtonsHidden = false;
    engine::Ref<TouchInput> mInput;
    CharaRecord mData;
    bool mHasData = false;
    engine::Ref<World> mWorld;
    engine::Ref<AudioManager> mAudio;
    engine::Ref<SequenceData> mSequenceData;
    engine::Ref<UIManager2D> mUI2D;
    engine::Ref<UIManagerCH> mUICH;
    engine::Ref<RumbletCam> mCamera;
    engine::Ref<engine::MeshRenderer> mMeshRenderer;
    engine::Ref<engine::SceneObject> mDecoration;
    engine::Vector3 mPrevPos{0.0f};  // where the ball stood before the current shot
    engine::Vector3 mLastPos{0.0f};  // where it last came to rest
    engine::Quaternion mShootRotate = engine::angleAxis(160.0f, engine::Vector3(0, 1, 0));
    std::vector<ShotPathSegment> mShotPath;
    float mSpeed = 0.0f;
    bool mOnGround = false;
    bool mHitInStep = false;  // a counted impact since the last physics step
    float mSlowTime = 0.0f;
    int mBounceCount = 0;
    engine::Vector3 mGaugePos{0.0f};
    bool mGaugeRising = false;
    bool mHasStaminaSkill = false;
    bool mHasSearcher = false;
    bool mIsSnowStage = false;
    float mBrakeSpeed = 5.0f;
    float mBrakeRate = 0.94f;
    engine::Vector3 mGaugeOffset{0.0f, 0.0f, -2.72f};
    BuildingFade mFade;
    std::array<engine::PhysicsHit, BuildingFade::cSlots> mFadeHits{};
    bool mWarnedNoMaterials = false;
    bool mSkillTimeScale = false;  // this ball's skill changed the game's time scale
};

}  // namespace tw
