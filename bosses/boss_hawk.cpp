/*
 * Runs the hawk fight in the scene, with a sequence at each end and a per-frame update in between.
 * Setup looks up the scene objects and builds the rules, and the first enabling starts the intro.
 * Each update then passes the ball's state and the hawk's pose to BossHawkRules, writes the pose
 * back and turns the returned events into marker, sound and collider changes. The beaten event
 * starts the defeat sequence, and from then on update leaves the transform alone.
 */
#include "bosses/boss_hawk.h"

#include "ball/ball_text.h"
#include "ball/fruit_kind.h"
#include "ball/rumblet.h"
#include "ball/rumblet_cam.h"
#include "bosses/tobichili_kun.h"
#include "core/audio_manager.h"
#include "core/game_utility_math.h"
#include "core/game_utility_scene.h"
#include "core/sound_effect.h"
#include "core/touch_input.h"
#include "core/transform_utility.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "stage/sequence_data.h"
#include "ui/easing_functions.h"
#include "ui/ui_tween.h"

#include <optional>
#include <string>

namespace tw {
namespace {

constexpr int cClearCode = 9999;  // ends the run, as a last goal would
constexpr float cBankAngle = -15.0f;
constexpr float cDefeatShake = 0.1f;
constexpr float cSwingFromYaw = -90.0f;
constexpr float cSwingToYaw = -125.0f;
// Subtracted from the hawk's position, so the camera gets a point 0.5 below it.
const engine::Vector3 cSwingLookDown{0.0f, 0.5f, 0.0f};

void report(const std::string& message) { engine::Log::info("[BossHawk] " + message); }

void reportMissing(std::string_view name, std::string_view skipped) {
    engine::Log::warning("[BossHawk] no " + std::string(name) + ": " + std::string(skipped));
}

}  // namespace

void BossHawk::awake() {
    engine::SceneManager& scenes = sceneObject().manager();
    // Built before the lookups, none of which ends awake early, because update dereferences mRules
    // without a check.
    mRules.emplace(transform().position());
    mWorld = GameUtility::findComponent<World>(scenes, "_World");
    if (!mWorld) reportMissing("\"_World\"", "the hawk does nothing");
    if (engine::SceneObject* circle = scenes.findObject("DangerCircle")) {
        mDangerCircle.emplace(*circle);
    } else {
        reportMissing("\"DangerCircle\"", "no danger marker");
    }
    mTobichiliKun = getComponent<TobichiliKun>();
    if (!mTobichiliKun) reportMissing("TobichiliKun", "the beaten hawk is switched off instead of flying");
    mCollider = getComponent<engine::Collider>();
    if (!mCollider) reportMissing("collider", "the perch switches none off");
    if (engine::Transform* effect = transform().find("DefeatEffect")) {
        mDefeatEffect = &effect->sceneObject();
        effect->sceneObject().setActive(false);
    } else {
        reportMissing("\"DefeatEffect\"", "the defeat shows no effect");
    }
    mEventCamera = scenes.findObject("EventCamera");
    if (!mEventCamera) reportMissing("\"EventCamera\"", "the intro switches none off");
    mEventCamera2 = scenes.findObject("EventCamera2");
    if (engine::SceneObject* camera = mEventCamera2.get()) {
        camera->setActive(false);
    } else {
        reportMissing("\"EventCamera2\"", "the defeat hint switches none on");
    }
}

void BossHawk::onEnable() {
    // The flag keeps a later disabling and enabling from replaying the intro. Without a world
    // nothing starts and the flag stays false.
    if (mIntroStarted || !mWorld) return;
    mIntroStarted = true;
    (void)startSequence(seq_Intro(), "seq_Intro");
}

void BossHawk::enableEventCamera2() {
    if (engine::SceneObject* camera = mEventCamera2.get()) {
        camera->setActive(true);
        report("event camera 2 on");
    }
}

Rumblet* BossHawk::ball() const { return mWorld ? mWorld->getRumblet() : nullptr; }

// Falls back to the shared instance when the world is missing or holds no data, so callers always
// get a usable reference.
SequenceData& BossHawk::progress() const {
    SequenceData* held = mWorld ? mWorld->getSequenceData() : nullptr;
    return held ? *held : SequenceData::GetInstance();
}

bool BossHawk::isRumbletIdle() const {
    const Rumblet* current = ball();
    return current && current->isCharaState(CharaState::Idle);
}

bool BossHawk::isScreenPressed() const {
    const Rumblet* current = ball();
    const TouchInput* input = current ? current->getInput() : nullptr;
    return input && input->isPressed();
}

// True without a world, unlike the two conditions above, so the intro can't wait for ever on a
// hint that nothing can close.
bool BossHawk::isHintClosed() const { return !mWorld || !mWorld->isInHint(); }

void BossHawk::update() {
    Rumblet* current = ball();
    // Stopping once defeated leaves the rotation set by defeat in place, as the pose is no longer
    // written back.
    if (!current || mRules->isDefeated()) return;
    const RumbletCam* camera = current->getCamera();
    const BossHawkRules::BallView view{
        .state = current->getCharaState(),
        .position = current->getPos(),
        .cameraYaw = camera ? std::optional(engine::eulerAngles(camera->getBaseT().rotation()).y) : std::nullopt};
    // step edits this copy. It is written back before the events are handled, because defeat tilts
    // the rotation that was just set.
    BossHawkRules::Pose pose{transform().position(), transform().rotation()};
    const BossHawkRules::Events events = mRules->step(view, engine::Time::deltaTime(), pose);
    transform().setPositionAndRotation(pose.position, pose.rotation);
    if (events.droppedIn) {
        report("drops in to hover at " + shownVector(mRules->getTargetPos()));
        if (mDangerCircle) {
            mDangerCircle->setActive(true);
            mDangerCircle->setLocalPos(BossHawkRules::markerPoint(view.position));
        }
    }
    if (events.tookOff) {
        report("takes off");
        if (mDangerCircle) mDangerCircle->setActive(false);
        if (mWorld) mWorld->playSE(SoundEffect::Glider);
    }
    // Perching comes before the defeat because one step can report both: a ball that comes to rest
    // behind the appear limit and within reach of the perch sets the two events in the same frame.
    if (events.perched) perch();
    if (events.beaten) defeat(*current);
}

void BossHawk::perch() {
    report("perches at " + shownVector(mRules->perchPosition()));
    if (engine::Collider* collider = mCollider.get()) collider->setEnabled(false);
}

void BossHawk::defeat(Rumblet& current) {
    report("beaten");
    if (engine::SceneObject* effect = mDefeatEffect.get()) effect->setActive(true);
    // After the effect is on, so its own tweens stop too.
    for (UITween* tween : sceneObject().getComponentsInChildren<UITween>(false)) tween->pause();
    // Replaces only the roll, with -15 degrees, and keeps the pitch and yaw the hawk had when
    // beaten.
    const engine::Vector3 angles = engine::eulerAngles(transform().localRotation());
    transform().setLocalRotation(engine::euler(TransformUtility::replaceZ(angles, cBankAngle)));
    // mWorld needs no check here: update calls defeat only with a ball, and ball() gets that from
    // mWorld.
    mWorld->playSE(SoundEffect::Star);
    mWorld->playSE(SoundEffect::Cannon);
    current.fixRigidBody();
    current.setFreeze(true);
    if (RumbletCam* camera = current.getCamera()) camera->shakeCamera(cDefeatShake);
    if (AudioManager* audio = mWorld->getAudio()) audio->stopBGM();
    progress().addFruit(FruitKind::Star);
    (void)startSequence(seq_Defeat(), "seq_Defeat");
}

engine::Sequence BossHawk::seq_Intro() {
    // The ball is frozen only after it has come to rest, and stays frozen until the last step of
    // the intro.
    co_await engine::wait::until([this] { return isRumbletIdle(); });
    if (Rumblet* current = ball()) current->setFreeze(true);
    report("holds the ball");
    co_await engine::wait::seconds(1.0f);
    // When the hint's progress bit is already set, a press is enough to go on. Otherwise the hint
    // is opened and the intro waits until it closes.
    if (progress().isProgress(hintProgressBit(HintType::Boss_Hawk))) {
        report("awaits a tap");
        co_await engine::wait::until([this] { return isScreenPressed(); });
    } else {
        report("awaits its hint");
        if (mWorld) mWorld->openHint(HintType::Boss_Hawk);
        co_await engine::wait::until([this] { return isHintClosed(); });
    }
    if (mWorld) {
        if (AudioManager* audio = mWorld->getAudio()) audio->startBGM(BgmTrack::Boss);
    }
    if (engine::SceneObject* camera = mEventCamera.get()) camera->setActive(false);
    if (Rumblet* current = ball()) current->setFreeze(false);
    report("releases the ball: boss music on, event camera off");
}

engine::Sequence BossHawk::seq_Defeat() {
    const float startTime = engine::Time::time();
    report("the camera swings round");
    // Runs on game time, one pass a frame. With a start at 12.0 s, a frame at 12.25 s gives t =
    // 0.25. The ball and its camera are fetched again on each pass because either may be gone
    // after the wait; without them the loop still lasts its full second.
    while (engine::Time::time() < startTime + cDefeatSwing) {
        const Rumblet* current = ball();
        if (RumbletCam* camera = current ? current->getCamera() : nullptr) {
            camera->updateShakeCamera();
            const float t = GameUtility::inverseLerp01(engine::Time::time(), startTime, startTime + cDefeatSwing);
            camera->set2BossBeatCamera(transform().position() - cSwingLookDown,
                                       EasingFunctions::outQuad(cSwingFromYaw, cSwingToYaw, t));
        }
        co_await engine::wait::frame();
    }
    report("the camera swing ends");
    // No wait follows this line, so the plain pointer is fetched once and also decides the last
    // step.
    TobichiliKun* flyOff = mTobichiliKun.get();
    if (flyOff) {
        report("flies off");
        flyOff->invoke();
    }
    // The member is added before the stage is cleared, so the progress data already holds it when
    // the run ends.
    progress().addNewMember(RumbletID::Hawk);
    report("Hawk joins the members");
    report("clears the stage with " + std::to_string(cClearCode));
    // The clear goes through the ball when there is one and straight to the world otherwise, so
    // losing the ball during the swing doesn't keep the stage from ending.
    if (Rumblet* current = ball()) {
        current->gameClear(cClearCode);
    } else if (mWorld) {
        mWorld->finishStage(cClearCode);
    }
    // Without a fly-off piece nothing would ever take the beaten hawk away.
    if (!flyOff) sceneObject().setActive(false);
}

}  // namespace tw
