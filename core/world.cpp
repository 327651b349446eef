/*
 * Binds a scene's managers, ball, star and water, and gives other code access that tolerates their
 * absence. awake does the binding of managers and ball; start then chooses by stage: a scene
 * without a stage gets its buttons hidden, one without a bound stage manager starts its stage a
 * frame later, and any other gets no start from here. Work that spans frames runs as sequences,
 * which test their references again after a wait. The shuffle and the event item use up marker
 * objects placed in the scene.
 */
#include "core/world.h"

#include "ball/replay_manager.h"
#include "ball/rumblet.h"
#include "ball/rumblet_manager.h"
#include "core/audio_manager.h"
#include "core/effect_manager.h"
#include "core/game_utility_scene.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/platform/analytics.h"
#include "engine/scene/field_registrar.h"
#include "home/home_stage.h"
#include "online/ads/ads_manager.h"
#include "online/debug_engine.h"
#include "screens/ui_manager_ch.h"
#include "screens/ui_manager_hint.h"
#include "stage/field_obj_manager.h"
#include "stage/sequence_data.h"
#include "stage/stage_manager.h"
#include "ui/ui_manager_2d.h"
#include "ui/ui_manager_window.h"

#include <string>
#include <vector>

namespace tw {
namespace {

constexpr int cStarStaysStage = 206;
const engine::Vector3 cStarRaise{0.0f, 0.8f, 0.0f};

}  // namespace

// A manager with neither an object nor a template is logged and stays
// unbound, so it reads as absent (a window that cannot open reads closed).
template <class T>
T* World::findOrMake(std::string_view name, const engine::Template* pf) {
    engine::SceneManager& scenes = sceneObject().manager();
    if (engine::SceneObject* found = scenes.findObject(name); found && !found->isDestroyed()) {
        // An object that has the name but lacks the component gives null instead of a second
        // object under the same name.
        if (T* manager = found->getComponent<T>()) return manager;
        engine::Log::warning("[World] " + std::string(name) + " carries no manager of the kind it should");
        return nullptr;
    }
    if (!pf) {
        engine::Log::warning("[World] no " + std::string(name) + " and no template to make it");
        return nullptr;
    }
    T* made = GameUtility::findOrCreate<T>(scenes, name, *pf, true);
    if (!made) engine::Log::warning("[World] the template of " + std::string(name) + " makes no manager");
    return made;
}

SequenceData& World::progress() {
    if (!mSequenceData) mSequenceData = &SequenceData::GetInstance();
    return *mSequenceData;
}

void World::awake() {
    engine::SceneManager& scenes = sceneObject().manager();
    mSequenceData = &SequenceData::GetInstance();
    mFieldObjManager = getComponent<FieldObjManager>();
    mRumblet = GameUtility::findComponent<Rumblet>(scenes, "Pip");
    bindManagers();
    DebugEngine::WARNING(mCurrentStage > 0, "[World] Stage ID is Invalid");
    // The UI managers can outlive a scene, so they are pointed at this World once bindManagers has
    // found them.
    if (mUI2D) mUI2D->rebindWorld(*this);
    if (mUIWindow) mUIWindow->rebindWorld(this);
    if (mUIHint) mUIHint->rebindWorld(this);
    // The casts keep the division from truncating: 1136 by 640 gives 1.775 and is not thin, 2340
    // by 1080 gives about 2.17 and is.
    mThinScreen = static_cast<float>(engine::Input::screenHeight()) / static_cast<float>(engine::Input::screenWidth()) >=
                  2.0f;
}

void World::bindManagers() {
    engine::SceneManager& scenes = sceneObject().manager();
    mAudio = findOrMake<AudioManager>("_Audio", pfAudio);
    mRumbletManager = findOrMake<RumbletManager>("_RumbletManager", pfRumbletManager);
    mEffect = findOrMake<EffectManager>("_EffectManager", pfEffectManager);
    mUI2D = findOrMake<UIManager2D>("UIRoot2D", pfUI2D);
    mUICH = findOrMake<UIManagerCH>("UIRootCH", pfUICH);
    mUIWindow = findOrMake<UIManagerWindow>("UIRootWindow", pfUIWindow);
    // Outside tutorial stages a hint UI is picked up only if it is already there, because
    // isTutorial() answers by whether one is bound. openHint can still make one later.
    mUIHint = GameUtility::findComponentIfAny<UIManagerHint>(scenes, "UIRootHint");
    if (isTutorialStage()) bindUIHint();
    // This may stay null without a warning; start() reads that as the sign to start the stage
    // itself, and seq_EnsureStageManager tries again when a stage change needs it.
    mStageManager = GameUtility::findComponentIfAny<StageManager>(scenes, StageManager::cObjectName);
    mAdsManager = GameUtility::findOrCreate<AdsManager>(scenes, "_AdsManager", true);
}

void World::bindUIHint() { mUIHint = findOrMake<UIManagerHint>("UIRootHint", pfUIHint); }

void World::bindReplay() { mReplay = findOrMake<ReplayManager>("UIReplay", pfUIReplay); }

void World::start() {
    engine::SceneManager& scenes = sceneObject().manager();
    engine::SceneObject* star = scenes.findObject("Star");
    mStar = star && !star->isDestroyed() ? star : nullptr;
    mWater = GameUtility::findComponentIfAny<engine::BoxCollider>(scenes, "Water");
    // The ball goes as its member name: the analytics reader keys characters by name.
    if (mRumblet) {
        engine::Analytics::customEvent("LoadingWorld", {{"StageID", mCurrentStage},
                                                        {"RumbletID", std::string(enumName(mRumblet->getRumbletID()))}});
    }
    if (mCurrentStage == cNoStage) {
        if (mUI2D) {
            mUI2D->setMenuButtonVisible(false);
            mUI2D->setSnapButtonVisible(false);
        }
        (void)startSequence(seq_NoStageSetup(), "seq_NoStageSetup");
    } else if (!mStageManager) {
        (void)startSequence(seq_DeferredStart(), "seq_DeferredStart");
    }
}

engine::Sequence World::seq_NoStageSetup() {
    co_await engine::wait::frame();
    // Tested after the wait, since the UI may have gone during that frame.
    if (!mUI2D) co_return;
    mUI2D->hideAllButtons();
    mUI2D->setLivesVisible(false);
}

engine::Sequence World::seq_DeferredStart() {
    co_await engine::wait::frame();
    startStage();
}

bool World::isTutorialStage() const { return StageManager::IsTutorialStage(mCurrentStage); }

bool World::isEventStage() const { return StageManager::IsEventStage(mCurrentStage); }

// With event stages at 200 to 209, this leaves 202, 203 and 205 to 209.
bool World::isShuffleStage() const { return isEventStage() && mCurrentStage > 201 && mCurrentStage != 204; }

bool World::isInHint() const { return mUIHint && mUIHint->isInHint(); }

// The origin is also a possible position, so callers who must tell the difference ask hasStar()
// first.
engine::Vector3 World::getStarPos() const { return mStar ? mStar->transform().position() : engine::Vector3(0.0f); }

engine::Vector3 World::getEventObjPos() const {
    return mEventObj ? mEventObj->transform().position() : engine::Vector3(0.0f);
}

int World::getRouteLength() const { return mStageManager ? mStageManager->getRouteLength() : 0; }

bool World::isClearedStage(int stage) const { return mStageManager && mStageManager->isClearedStage(stage); }

void World::playSE(SoundEffect se) {
    if (mAudio) mAudio->playSE(se);
}

void World::playSE(SoundEffect se, float volume, float pitch) {
    if (mAudio) mAudio->playSE(se, volume, pitch);
}

void World::stopBGM() {
    if (mAudio) mAudio->stopBGM();
}

void World::rebindPip(Rumblet* ball) {
    if (!ball) ball = GameUtility::findComponent<Rumblet>(sceneObject().manager(), "Pip");
    // Stored before the null check, so a failed lookup unbinds the previous ball instead of
    // leaving a stale one.
    mRumblet = ball;
    if (!ball) {
        engine::Log::warning("[World] rebindPip: the scene has no ball");
        return;
    }
    ball->fixRigidBody();
    ball->clearArrows();
    // Water and home state depend on the ball, so they are applied again for each new one.
    // mHomeStage is bound only once enterHome has run.
    setWaterAvailable(ball->isWaterSkill());
    if (mHomeStage) ball->setHomeStage();
}

bool World::adjustRumblet2LastSelected() {
    if (!progress().isMemberReady()) return true;
    const int slot = progress().getLastSelected();
    Rumblet* ball = mRumbletManager
                        ? mRumbletManager->changeRumblet(progress().getMember(slot), progress().getDecorID(slot))
                        : nullptr;
    // A null ball makes rebindPip fall back to the scene's "Pip", so a false result can still
    // leave a usable ball bound.
    rebindPip(ball);
    return ball != nullptr;
}

void World::setWaterAvailable(bool available) {
    // A trigger collider does not block bodies, hence the negation.
    if (mWater) mWater->setTrigger(!available);
}

// The number is raised before the sequence runs, so each call owns a distinct one. With 2 seconds
// asked at time 0 and 3 at time 1, the first wakes at 2, finds its number outdated and leaves the
// flag; the second clears it at 4.
void World::setMovingGimmick(float seconds) {
    (void)startSequence(seq_MovingGimmick(seconds, ++mMovingGimmickPeriod), "seq_MovingGimmick");
}

// Only the latest period clears the flag, so an earlier, shorter one cannot
// end a later one early.
engine::Sequence World::seq_MovingGimmick(float seconds, std::uint64_t period) {
    mMovingGimmick = true;
    co_await engine::wait::seconds(seconds);
    if (period == mMovingGimmickPeriod) mMovingGimmick = false;
}

void World::shuffleStartAndStar() {
    engine::SceneObject* field = sceneObject().manager().findObject("FieldObj");
    const std::vector<engine::SphereCollider*> spots =
        field ? field->getComponentsInChildren<engine::SphereCollider>(false) : std::vector<engine::SphereCollider*>{};
    const int n = static_cast<int>(spots.size());
    if (n == 0) {
        engine::Log::warning("[World] shuffle: no spot under FieldObj");
        return;
    }
    int a = engine::Random::range(0, n);
    const int b = engine::Random::range(0, n);
    // Equal picks send the ball to the far end of the list: of 5 spots, a double 1 becomes 4 and a
    // double 3 becomes 0. With a single spot both stay 0, so ball and star share it.
    if (a == b) a = a < n / 2 ? n - 1 : 0;
    engine::Log::info(engine::format("[World] shuffle: the ball starts at spot {0} of {1}, the star at spot {2}", a,
                                     n, b));
    engine::SceneObject& ballSpot = spots[std::size_t(a)]->sceneObject();
    engine::SceneObject& starSpot = spots[std::size_t(b)]->sceneObject();
    if (mRumblet) {
        mRumblet->setPos(ballSpot.transform().position());
        mRumblet->resolveSink();
        mRumblet->fixRigidBody();
    }
    // On the exempt stage the star's spot is kept as well, and only the ball's is removed.
    const bool starMoves = mCurrentStage != cStarStaysStage;
    if (starMoves && mStar) {
        mStar->transform().setPosition(starSpot.transform().position() + cStarRaise);
    } else if (starMoves) {
        engine::Log::warning("[World] shuffle: no Star to move");
    }
    engine::SceneManager& scenes = sceneObject().manager();
    // The spots go last because their positions were needed above. The address check keeps a
    // shared spot from being destroyed twice.
    scenes.destroy(ballSpot);
    if (starMoves && &starSpot != &ballSpot) scenes.destroy(starSpot);
}

void World::placeEventObj() {
    engine::SceneManager& scenes = sceneObject().manager();
    const std::vector<engine::SceneObject*> spots = scenes.findObjectsWithTag("ItemCandy");
    if (spots.empty()) return;
    engine::SceneObject& spot = *spots[std::size_t(engine::Random::range(0, static_cast<int>(spots.size())))];
    // The present is chosen before anything is removed, so a failure here leaves all the spots in
    // place.
    const engine::Template* present = mRumbletManager ? mRumbletManager->getRandomPresent() : nullptr;
    if (!present) {
        engine::Log::warning("[World] placeEventObj: no present to place");
        return;
    }
    // The spot's position is copied into the new object before the spot is destroyed.
    mEventObj = scenes.instantiate(*present, {.position = spot.transform().position()});
    scenes.destroy(spot);
}

void World::InGameWarning(std::string_view className, std::string_view methodName, std::string_view message) {
    engine::Analytics::customEvent("WARNING",
                                   {{"ErrorContents", engine::format("[{0}] {1}: {2}", className, methodName, message)}});
}

void World::describe(engine::FieldRegistrar<World>& r) {
    // These strings are the keys under which the fields are registered; renaming a member does not
    // require changing its key, but changing a key breaks the match with scene data that uses it.
    r.field("pfAudio", &World::pfAudio)
        .field("pfRumbletManager", &World::pfRumbletManager)
        .field("pfEffectManager", &World::pfEffectManager)
        .field("pfUI2D", &World::pfUI2D)
        .field("pfUICH", &World::pfUICH)
        .field("pfUIHint", &World::pfUIHint)
        .field("pfUIWindow", &World::pfUIWindow)
        .field("pfUIReplay", &World::pfUIReplay)
        .field("mCurrentStage", &World::mCurrentStage);
}

}  // namespace tw
