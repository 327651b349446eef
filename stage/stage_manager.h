#pragma once

#include "core/sound_effect.h"
#include "engine/base/color.h"
#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/sequence/sequence.h"
#include "engine/ui/sprite.h"
#include "online/bundles/bundle_id.h"
#include "screens/ui_controller_element.h"
#include "screens/ui_element.h"
#include "stage/score_data.h"
#include "stage/stage_theme.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SceneManager;
class SceneObject;
class SceneOperation;
}  // namespace engine

namespace tw {

class AudioManager;
class TouchInput;
class UIScoreBoard;
class UIStageRoute;
class World;

// The stage map on "_StageManager", the root of the scene "StageManager",
// which is added beside the stage scenes and stays while they come and go.
// It keeps the run's route and the reached and flagged stages (the save
// record's own objects), records each stage left and saves, and carries the
// game from one scene to the next: the map or the results on the way, the
// start-stage pick when leaving home, a bundle downloaded behind a gauge,
// first-time hints and a tap to start.
//
// One scene change at a time: a change asked for while one runs is warned
// and refused, and records nothing.
class StageManager : public engine::Component {
public:
    static constexpr int cMaxStage = 1010;  // highest number with a map icon
    static constexpr int cSkipStage = 300;  // icon numbers jump from here to 1000
    static constexpr int cHomeStage = 9999;
    static constexpr int cStageMaxNum = 9999;
    static constexpr int cPortalStage = 1;
    static constexpr int cPortalStageIsle = 80;
    static constexpr int cHalloweenStage = 200;
    static constexpr int cSnowlandStage = 210;
    static constexpr int cBossStage = 75;
    static constexpr int cKamoStage = 300;
    static constexpr int cDebugStage = 9000;
    static constexpr int cTitle = -1;
    static constexpr int cPrologue = -2;

    static constexpr float cMapDamping = 0.92f;
    static constexpr float cMapMinX = -4077.0f;
    static constexpr float cMapMaxX = 2298.0f;
    static constexpr float cMapMinY = -780.0f;
    static constexpr float cMapMaxY = 3300.0f;
    static constexpr float cZoomMin = 0.4f;
    static constexpr float cZoomMax = 1.5f;
    static constexpr float cGaugeWidth = 884.0f;  // map units at a full bar
    static constexpr float cEnterWait = 0.6f;     // seconds

    static constexpr const char* cSceneName = "StageManager";
    static constexpr const char* cObjectName = "_StageManager";

    static void describe(engine::FieldRegistrar<StageManager>& r);

    // ---- Stage numbers ----
    static StageTheme GetStageTheme(int stage);
    // White for a theme outside 0..14 and a stage without a theme.
    static engine::Color GetStageColor(StageTheme theme);
    static engine::Color GetStageColor(int stage) { return GetStageColor(GetStageTheme(stage)); }
    static BundleID Theme2BundleID(StageTheme theme);
    static bool IsNeedBundleLoad(StageTheme theme) { return Theme2BundleID(theme) != BundleID::Invalid; }
    static bool IsEventStage(int stage) { return stage >= 200 && stage <= 209; }
    static bool IsSnowStage(int stage) { return stage >= 210 && stage <= 230; }
    static bool IsTutorialStage(int stage) { return stage >= 1000 && stage <= 1010; }
    static std::string getStageSceneName(int stage);

    // ---- Scenes ----
    static void EnterTitle(engine::SceneManager& scenes);
    static void EnterPrologue(engine::SceneManager& scenes);
    // Adds the scene "StageManager" to the open scenes; "_StageManager" can
    // be found once the load is done, from the next frame when asked during
    // one. Null, logged, without the scene.
    static std::shared_ptr<engine::SceneOperation> LoadStageManagerScene(engine::SceneManager& scenes);

    // ---- Moving on ----
    // Records leaving lastStage (route, flag, counters, progress bit), saves,
    // then starts the change of scene. isGameOver: the run ended and the game
    // goes home; isHungry: it ended because the stamina ran out.
    void enterNextStage(int nextStage, int lastStage, bool isGameOver, bool isHungry);
    // The change of scene alone, recording nothing.
    void continueNextStage(int nextStage, int lastStage);
    // Reloads the stage scene and starts it again with the stamina it had
    // when the stage began; no map, nothing recorded.
    void retryStage(int stage);
    bool isLoading() const { return mIsLoading; }

    // ---- Queries; stage numbers 0..9999, anything else reads false ----
    bool isClearedStage(int stage) const;
    bool isFlaggedStage(int stage) const;
    bool isFlaggedEnd(std::int32_t flag) const { return (flag & mFlaggedEnds) > 0; }
    void openFlaggedEnd(std::int32_t flag);
    void showScoreGoal();
    bool isScoreGoalOpened() const;
    int getRouteLength() const;
    // -1 for an empty route.
    int getLastStage() const;
    // 9999 for an empty route.
    int getLastRoute() const;
    // The entry index places before the last; -1 past the first or below 0.
    int getLastRoute(int index) const;
    void resetCurrentRoute();
    // Appends to the route; a number outside 0..9999 is kept in the route
    // (the change of scene maps it) but marks nothing, warned.
    void addRoute(int stage);

    // ---- The map ----
    // Opens the start-stage pick when any stage carries a flag.
    bool beginSelection();
    void setMapVisible(bool visible);
    void startBGMask() { mBGMask->playController(0, false); }
    void endBGMask() { mBGMask->playController(1, false); }
    void playSE(SoundEffect se);
    void showDownloadProgress(float progress, std::int32_t totalKB);
    void hideDownloadProgress();
    bool isFlagHintDone() const { return !mIsFlagHintPending; }
    // Every stage closed, shown when reached; routes shown from reached stages.
    void resetAllHighlight();
    // Every flagged icon opened.
    void highlightRestartRoute();
    // The run's stages opened, the ways on shown, the last route blinking,
    // and the marker walk started.
    void highlightCurrentRoute();

    // Read by tests and the runner's trace.
    engine::Vector3 getMapPos() const { return mMapPos; }
    float getMapZoom() const { return mMapZoom; }
    int getSelectedStage() const { return mSelectedStage; }
    bool isSelecting() const { return mIsSelecting; }
    bool isDragged() const { return mIsDragged; }
    bool isMarkerMoving() const { return mIsMarkerMoving; }
    const UIElement* getStageIcon(int slot) const;
    const UIElement& getMarker() const { return *mMarker; }
    UIStageRoute* getBlinkRoute() const { return mBlinkRoute.get(); }

    engine::Sprite spStageOpened;
    engine::Sprite spStageClosed;
    engine::Sprite spRouteN;
    engine::Sprite spRouteHL;
    engine::Sprite spRouteOS;
    engine::Sprite spRouteOSHL;

protected:
    // Finds the map's parts.
    void awake() override;
    // Takes the save record's tables and hides the map.
    void start() override;
    // The map's drag, pinch, blink and pick while a change runs.
    void update() override;

private:
    using Routes = std::map<std::int32_t, std::map<std::int32_t, engine::Ref<UIStageRoute>>>;
    static constexpr int cIconSlots = cMaxStage + 1;

    static bool isStageNumber(int stage) { return stage >= 0 && stage <= cStageMaxNum; }
    static bool hasIconSlot(int slot) { return slot >= 0 && slot < cIconSlots; }
    // Warns a number outside 0..9999 in the caller's name.
    static bool checkStageNumber(int stage, const char* method);
    UIElement* icon(int slot) const;
    UIStageRoute* route(int from, int to) const;
    void findIcons(engine::Transform& maps);
    void findRoutes(engine::Transform& maps);
    // Refuses, warned, a change asked for while one runs.
    bool refuseSecondChange(const char* method) const;
    // Stores the tables back into the save record, which a reset may have replaced.
    void storeRecord();
    void recordFlag(int lastStage, bool isHungry);
    void dragAndZoom();
    void updateSelection();
    void pickAt(engine::Vector2 touch, engine::Vector2 offset);
    void markPick(int stage, int slot);
    World* findWorld() const;

    engine::Sequence seq_enterScene(int nextStage, int lastStage, bool isGameOver, bool isHungry);
    engine::Sequence seq_ShowMapOrResults(bool isGameOver);
    engine::Sequence seq_FlagHint();
    // True into `picked` when the player chose a start stage (stored as the
    // only route entry), false when there was nothing to pick.
    engine::Sequence seq_SelectStartStage(int nextStage, int& picked);
    engine::Sequence seq_SceneHints(bool isGameOver, bool isHungry);
    engine::Sequence seq_TutorialHint(World& world);
    engine::Sequence seq_WaitHint(World& world);
    engine::Sequence seq_ShowStageEnter(int fromSlot, int toSlot);
    engine::Sequence seq_plantFlag(int stage);
    // loaded: whether the stage's scene is there at the end.
    engine::Sequence seq_loadScene(int stage, bool& loaded);
    engine::Sequence seq_loadFromBundle(int stage, const std::string& name, bool& loaded);
    engine::Sequence seq_unloadScene(int stage);
    // Loads the stage, or home when it cannot; false when neither loaded.
    engine::Sequence seq_loadOrGoHome(int& stage, bool& loaded, const char* method);
    engine::Sequence seq_retryStage(int stage);
    void endTransition();

    engine::Ref<engine::SceneObject> mMapRoot;
    std::unique_ptr<UIControllerElement> mBGMask;
    std::array<std::unique_ptr<UIElement>, cIconSlots> mStageIcons;
    engine::Ref<TouchInput> mInput;
    std::unique_ptr<UIElement> mMarker;
    std::unique_ptr<UIControllerElement> mFlagAnimation;
    std::unique_ptr<UIElement> mSelectStartStage;
    std::unique_ptr<UIElement> mGauge;
    engine::Ref<engine::SceneObject> mLoadingRibbon;
    engine::Ref<UIScoreBoard> mScoreBoard;
    std::vector<engine::Ref<UIStageRoute>> mRoutes;
    Routes mRouteTable;
    std::shared_ptr<std::vector<std::int32_t>> mCurrentRoutes = std::make_shared<std::vector<std::int32_t>>();
    std::shared_ptr<ScoreData::StageFlags> mClearedStages = std::make_shared<ScoreData::StageFlags>();
    std::shared_ptr<ScoreData::StageFlags> mFlaggedStages = std::make_shared<ScoreData::StageFlags>();
    std::int32_t mFlaggedEnds = 0;
    engine::Ref<UIStageRoute> mBlinkRoute;
    engine::Vector3 mMapPos{0.0f};    // map units; z stays 0
    engine::Vector3 mMapVelocity{0.0f};  // map units a frame
    float mMapZoom = 1.0f;
    float mPinchDistance = -1.0f;  // pixels; -1 without a second touch last frame
    bool mIsMarkerMoving = false;
    bool mIsSelecting = false;
    int mSelectedStage = -1;  // -1 none, 9999 home
    bool mIsDragged = false;
    bool mIsFlagHintPending = false;
    engine::Color mOpenedLabelColor{130.0f / 255.0f, 239.0f / 255.0f, 70.0f / 255.0f, 1.0f};
    engine::Color mClosedLabelColor{154.0f / 255.0f, 154.0f / 255.0f, 154.0f / 255.0f, 1.0f};
    engine::Ref<AudioManager> mpAudio;
    bool mIsLoading = false;
};

}  // namespace tw
