#pragma once

#include "core/sound_effect.h"
#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/scene/template.h"
#include "engine/sequence/sequence.h"
#include "screens/hint_type.h"
#include "stage/stage_theme.h"

#include <cstdint>
#include <string_view>

namespace engine {
class BoxCollider;
}

namespace tw {

class AdsManager;
class AudioManager;
class EffectManager;
class FieldObjManager;
class HomeStage;
class ReplayManager;
class Rumblet;
class RumbletManager;
class SequenceData;
class StageManager;
class UIManager2D;
class UIManagerCH;
class UIManagerHint;
class UIManagerWindow;

// The hub of a stage or home scene, on "_World". At its creation it finds
// the long-lived managers by name, or makes each from its template and keeps
// it across scenes, and binds the scene's ball; on its first frame it decides
// how the scene starts. It answers what scene runs and carries a stage from
// its start to its clear or game over, through the result windows and hints,
// to the next stage, home, a retry or a replay.
//
// Stage IDs: 9999 the home hub, -1 a scene without a stage, 200..209 event
// stages, 1000..1010 tutorial stages.
class World : public engine::Component {
public:
    static constexpr float cScreenWidthBase = 640.0f;
    static constexpr float cScreenHeightBase = 1136.0f;
    static constexpr int cCurrentEvent = 1;
    static constexpr int cHalloweenEvent = 0;
    static constexpr int cChristmasEvent = 1;
    static constexpr int cCurrentEventID = 1;
    static constexpr int cHomeStage = 9999;
    static constexpr int cNoStage = -1;

    static void describe(engine::FieldRegistrar<World>& r);

    // ---- Accessors: null where the scene or the game has none ----
    SequenceData* getSequenceData() const { return mSequenceData.get(); }
    Rumblet* getRumblet() const { return mRumblet.get(); }
    RumbletManager* getRumbletManager() const { return mRumbletManager.get(); }
    FieldObjManager* getFieldObjManager() const { return mFieldObjManager.get(); }
    AudioManager* getAudio() const { return mAudio.get(); }
    EffectManager* getEffect() const { return mEffect.get(); }
    UIManager2D* getUI2D() const { return mUI2D.get(); }
    UIManagerCH* getUICH() const { return mUICH.get(); }
    UIManagerWindow* getUIWindow() const { return mUIWindow.get(); }
    ReplayManager* getReplay() const { return mReplay.get(); }
    HomeStage* getHomeStage() const { return mHomeStage.get(); }
    AdsManager* getAdsManager() const { return mAdsManager.get(); }
    int getStageID() const { return mCurrentStage; }
    StageTheme getStageTheme() const { return mStageTheme; }

    // ---- What scene runs ----
    bool isHome() const { return mCurrentStage == cHomeStage; }
    bool isTutorialStage() const;
    bool isEventStage() const;
    bool isShuffleStage() const;
    // A hint UI is bound.
    bool isTutorial() const { return static_cast<bool>(mUIHint); }
    bool isInHint() const;
    bool isReplayMode() const { return mReplayMode; }
    // The screen is at least twice as tall as wide, as it was at creation.
    bool isThinScreen() const { return mThinScreen; }
    static bool isEventTime() { return false; }
    bool isMovingGimmick() const { return mMovingGimmick; }
    bool hasStar() const { return static_cast<bool>(mStar); }
    engine::Vector3 getStarPos() const;
    bool hasEventObj() const { return static_cast<bool>(mEventObj); }
    engine::Vector3 getEventObjPos() const;
    // 0, and false, without a stage manager.
    int getRouteLength() const;
    bool isClearedStage(int stage) const;
    bool isCurrentClearedStage() const { return isClearedStage(mCurrentStage); }

    // ---- Services ----
    void playSE(SoundEffect se);
    void playSE(SoundEffect se, float volume, float pitch);
    void stopBGM();
    // Makes ball (the scene's "Pip" when null) the current ball.
    void rebindPip(Rumblet* ball);
    // Puts the last played member in as the ball; false when the manager
    // could not make it. True, changing nothing, before the members exist.
    bool adjustRumblet2LastSelected();
    // The water is solid when available, else the ball sinks through it.
    void setWaterAvailable(bool available);
    // The flag holds until the latest period started ends.
    void setMovingGimmick(float seconds);
    // Moves the ball to one spot under "FieldObj" and the star (raised) to
    // another, then removes both spots; on stage 206 the star stays.
    void shuffleStartAndStar();
    // Puts a random present on one of the "ItemCandy" spots.
    void placeEventObj();
    // Reports a warning to the analytics service.
    static void InGameWarning(std::string_view className, std::string_view methodName, std::string_view message);

    // ---- The run ----
    void startStage();
    // A clear; the first of finishStage and gameOver wins.
    void finishStage(int nextStage);
    void gameOver(bool isHungry);
    // Spends a bell from a route's third stage on, then reloads the stage.
    void retryStage();
    void startReplaymode();
    void endReplaymode();
    void openHint(HintType kind);
    void hideKeepFinger();
    void keepFingerAway(engine::Vector2 position);
    engine::Sequence LoadMembersObj();
    engine::Sequence LoadMembersDecor();
    // Binds "_StageManager", loading its scene when it is not there and
    // waiting for it at most cStageManagerWait of real time; none then, an
    // error line and getStageManager() stays null.
    engine::Sequence seq_EnsureStageManager();
    StageManager* getStageManager() const { return mStageManager.get(); }

    const engine::Template* pfAudio = nullptr;
    const engine::Template* pfRumbletManager = nullptr;
    const engine::Template* pfEffectManager = nullptr;
    const engine::Template* pfUI2D = nullptr;
    const engine::Template* pfUICH = nullptr;
    const engine::Template* pfUIHint = nullptr;
    const engine::Template* pfUIWindow = nullptr;
    const engine::Template* pfUIReplay = nullptr;
    int mCurrentStage = 0;  // from the scene data, never changed

protected:
    // Finds or makes the managers and binds the ball.
    void awake() override;
    // Decides how the scene starts.
    void start() override;

private:
    static constexpr float cResultWait = 3.0f;  // seconds before the result windows
    static constexpr float cReplayEndWait = 3.0f;
    static constexpr float cStageManagerWait = 5.0f;  // seconds of real time

    template <class T>
    T* findOrMake(std::string_view name, const engine::Template* pf);
    // The store again should its object have gone.
    SequenceData& progress();
    void bindManagers();
    void bindUIHint();
    void bindReplay();
    void enterHome();

    engine::Sequence seq_NoStageSetup();
    engine::Sequence seq_DeferredStart();
    engine::Sequence seq_MovingGimmick(float seconds, std::uint64_t period);
    engine::Sequence seq_StartStage();
    engine::Sequence seq_StageClear(int nextStage);
    engine::Sequence seq_ReturnHome(bool isHungry);
    engine::Sequence seq_EnterNextStage(int nextStage);
    engine::Sequence seq_WaitHint();
    engine::Sequence seq_Retry();
    engine::Sequence seq_EndReplay();

    engine::Ref<SequenceData> mSequenceData;
    engine::Ref<RumbletManager> mRumbletManager;
    engine::Ref<FieldObjManager> mFieldObjManager;
    engine::Ref<Rumblet> mRumblet;
    engine::Ref<AudioManager> mAudio;
    engine::Ref<EffectManager> mEffect;
    engine::Ref<UIManager2D> mUI2D;
    engine::Ref<UIManagerCH> mUICH;
    engine::Ref<UIManagerWindow> mUIWindow;
    engine::Ref<UIManagerHint> mUIHint;
    engine::Ref<ReplayManager> mReplay;
    engine::Ref<StageManager> mStageManager;
    engine::Ref<HomeStage> mHomeStage;
    engine::Ref<AdsManager> mAdsManager;
    engine::Ref<engine::SceneObject> mStar;
    engine::Ref<engine::BoxCollider> mWater;
    engine::Ref<engine::SceneObject> mEventObj;
    StageTheme mStageTheme = StageTheme::Invalid;
    bool mMovingGimmick = false;
    std::uint64_t mMovingGimmickPeriod = 0;  // the latest period's number
    bool mFinished = false;
    bool mThinScreen = false;
    bool mReplayMode = false;
};

}  // namespace tw
