/*
 * Ties the ball to its scene and keeps its character record, pose and physics body. awake() finds
 * the partners and holds the body still; start() then makes sure there is a record and derives the
 * shadow, brakes, sound pitch and skill flags from it and from the owned members. Partners may be
 * missing, so their uses are guarded. fixRigidBody() and releaseRigidBody() switch the ball
 * between being placed by code and rolling under physics.
 */
#include "ball/rumblet.h"

#include "ball/rumblet_body.h"
#include "ball/rumblet_cam.h"
#include "ball/shot_math.h"
#include "ball/rumblet_manager.h"
#include "core/audio_manager.h"
#include "core/game_utility_scene.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/base/vector_math.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_manager.h"
#include "screens/ui_manager_ch.h"
#include "stage/sequence_data.h"
#include "stage/stage_manager.h"
#include "ui/ui_manager_2d.h"
#include "ui/ui_manager_window.h"

#include <string>

namespace tw {
namespace {

// Indexed by the size from ShotMath::shotIndex(), so a Big ball, index 2, gets -160. A further
// size needs a further entry here.
constexpr float cJumpPitchBySize[] = {0.0f, -80.0f, -160.0f};  // Small, Medium, Big

// A missing object or component gives a warning and an empty Ref, not a failure, so each user has
// to test the result.
template <class T>
engine::Ref<T> findNamed(const engine::SceneManager& scenes, std::string_view name, std::string_view what) {
    T* found = GameUtility::findComponentIfAny<T>(scenes, name);
    if (!found) engine::Log::warning("[Rumblet] no " + std::string(what) + " on \"" + std::string(name) + "\"");
    return engine::Ref<T>(found);
}

}  // namespace

void Rumblet::report(std::string_view text) { engine::Log::info("[Rumblet] " + std::string(text)); }

void Rumblet::awake() {
    const engine::SceneManager& scenes = sceneObject().manager();
    mBody = getComponent<engine::RigidBody>();
    if (mBody) tuneBallBody(*mBody);
    mInput = getComponent<TouchInput>();
    mWorld = findNamed<World>(scenes, "_World", "World");
    // Audio, progress data and the 2D UI are reached through the world, so without it they stay
    // empty.
    if (mWorld) {
        mAudio = mWorld->getAudio();
        mSequenceData = mWorld->getSequenceData();
        mUI2D = mWorld->getUI2D();
    }
    mUICH = findNamed<UIManagerCH>(scenes, "UIRootCH", "UIManagerCH");
    mCamera = findNamed<RumbletCam>(scenes, "CameraBase", "RumbletCam");
    mMeshRenderer = getComponent<engine::MeshRenderer>();
    // Only the turn about the vertical axis is kept: a tilted ball still starts with a level
    // heading.
    mShootRotate = engine::yawRotation(transform().rotation());
    // Gives back2PrevPosition() a real place to return to before the first shot.
    mPrevPos = getPos();
    fixRigidBody();
}

void Rumblet::start() {
    // A record handed over by setRumbletData() before start() is kept; otherwise it is looked up
    // by mRumbletID. This comes first because the radius, skill and pitch below are read from the
    // record.
    if (!mHasData) reloadRumbletData();
    if (mUICH) {
        mUICH->setShadowSize(getRadius() + cShadowMargin);
        mUICH->hideSkillUI();
    }
    // Replaces the default brake values of 5 and 0.94. Setting another record later does not by
    // itself change them.
    if (mData.skill == SkillID::Grippy) {
        mBrakeSpeed = 10.0f;
        mBrakeRate = 0.8f;
    }
    if (mAudio) {
        const float pitch = cJumpPitchBySize[std::size_t(ShotMath::shotIndex(mData).size)];
        mAudio->setPitch(SoundEffect::Jump00, pitch);
        mAudio->setPitch(SoundEffect::Jump01, pitch);
    }
    if (mSequenceData) {
        mHasStaminaSkill = mSequenceData->anyHasSkill(SkillID::Stamina);
        mHasSearcher = mSequenceData->anyHasSkill(SkillID::Searcher);
    }
    mIsSnowStage = mWorld && StageManager::IsSnowStage(mWorld->getStageID());
    engine::SceneObject* star = sceneObject().manager().findObject("Star");
    if (star && mCamera) mCamera->transform().setPosition(star->transform().position());
}

engine::Vector3 Rumblet::getPos() const { return transform().position(); }
engine::Quaternion Rumblet::getRot() const { return transform().rotation(); }
engine::Vector3 Rumblet::getRight() const { return transform().right(); }
void Rumblet::setPos(engine::Vector3 position) { transform().setPosition(position); }
void Rumblet::setPosRot(engine::Vector3 position, engine::Quaternion rotation) {
    transform().setPositionAndRotation(position, rotation);
}

// Blends from the size's inner scale at t = 0 to full size at t = 1. With an inner scale of 0.6, t
// = 0.5 gives 0.6 * 0.5 + 0.5 = 0.8. t is not clamped.
void Rumblet::setScale(float t) {
    transform().setLocalScale(engine::Vector3(1.0f) *
                              (CharaRecord::getInnerScale(mData.size) * (1.0f - t) + t));
}

float Rumblet::getRadius() const { return CharaRecord::getRadius(mData.size); }

void Rumblet::setRumbletData(const CharaRecord& record) {
    mData = record;
    mHasData = true;
    // Keeps the id in step with the record, so a later reloadRumbletData() looks up this same
    // character.
    mRumbletID = record.id;
}

void Rumblet::reloadRumbletData() {
    if (!mSequenceData) mSequenceData = &SequenceData::GetInstance();
    // Before the progress store has its members there is nothing to read
    // yet; the stage start puts the chosen member in once it has.
    if (!mSequenceData->isMemberReady()) return;
    if (const CharaRecord* owned = mSequenceData->getOwned(mRumbletID)) {
        // A copy: later changes to the owned record reach the ball only through another reload.
        mData = *owned;
    } else {
        engine::Log::warning("[Rumblet] " + std::string(enumName(mRumbletID)) +
                             " is not owned; the table's record rides");
        mData = RumbletManager::GetData(mRumbletID);
    }
    mHasData = true;
}

void Rumblet::fixRigidBody() {
    // Looked up on demand, so the call also works before awake() has filled mBody.
    if (!mBody) mBody = getComponent<engine::RigidBody>();
    if (!mBody) return;
    mBody->setKinematic(true);
    mBody->setVelocity(engine::Vector3(0.0f));
    mBody->setAngularVelocity(engine::Vector3(0.0f));
}

void Rumblet::releaseRigidBody() {
    if (!mBody) mBody = getComponent<engine::RigidBody>();
    // A body that is already free is left alone; going on would wipe out the speed of a rolling
    // ball.
    if (!mBody || !mBody->isKinematic()) return;
    mBody->setKinematic(false);
    // A body carried by code would keep the speed of its last carry.
    mBody->setVelocity(engine::Vector3(0.0f));
    mBody->setAngularVelocity(engine::Vector3(0.0f));
}

void Rumblet::setVisible(bool visible) {
    if (engine::MeshRenderer* mesh = getComponent<engine::MeshRenderer>()) mesh->setEnabled(visible);
    setDecorVisible(visible);
}

void Rumblet::setDecorVisible(bool visible) {
    if (mDecoration) mDecoration->setActive(visible);
}

// mLastState and mStateTime are not taken over, and neither are the record or the body's velocity.
void Rumblet::copyState(const Rumblet& other) {
    transform().setPositionAndRotation(other.transform().position(), other.transform().rotation());
    mState = other.mState;
    mPrevPos = other.mPrevPos;
    mLastPos = other.mLastPos;
    mShootRotate = other.mShootRotate;
}

// Destroys the whole scene object with its other components, not just this one.
void Rumblet::destroy() { sceneObject().manager().destroy(sceneObject()); }

bool Rumblet::isHowHelpActive() const {
    const UIManagerWindow* window = mWorld ? mWorld->getUIWindow() : nullptr;
    return window && window->isHowHelpActive();
}

bool Rumblet::isRouletteActive() const {
    const UIManagerWindow* window = mWorld ? mWorld->getUIWindow() : nullptr;
    return window && window->isRouletteActive();
}

void Rumblet::playSE(SoundEffect se) const {
    if (mAudio) mAudio->playSE(se);
}

void Rumblet::describe(engine::FieldRegistrar<Rumblet>& r) {
    // The id set here in scene data picks the character when start() finds no record.
    r.field("RumbletID", &Rumblet::mRumbletID);
}

}  // namespace tw
