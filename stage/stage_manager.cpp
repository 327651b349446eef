/*
 * Builds the stage map, keeps the route walked through it and starts the scene changes between
 * stages. The awake step lays out the map and finds its icons and routes; start then takes the
 * route and the cleared and flagged tables from SaveDataManager::mScoreData, so the methods that
 * read them need start to have run. enterNextStage extends the route, plants a flag if one is due,
 * writes the record back, saves and only then starts the scene sequence. continueNextStage and
 * retryStage skip that bookkeeping and just start a sequence.
 */
#include "stage/stage_manager.h"

#include "core/audio_manager.h"
#include "core/game_utility_scene.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "home/home_stage.h"
#include "screens/ui_score_board.h"
#include "stage/save_data_manager.h"
#include "stage/sequence_data.h"
#include "stage/stage_manager_warning.h"
#include "stage/stage_map_builder.h"
#include "stage/stage_route_table.h"
#include "ui/ui_stage_route.h"

#include <algorithm>

namespace tw {
namespace {

// They take a flag also with little stamina, unless it ran out.
constexpr std::array cAlwaysFlagStages{1, 6, 9, 13, 20, 23, 26, 40, 44, 49, 65, 80, 200, 202, 205, 210, 214, 217, 220, 300};
constexpr std::int32_t cFlagStamina = 4;  // more than this flags any stage with an icon
constexpr std::uint64_t cStartedBit = 1;   // the title continues a saved game

}  // namespace

void StageManager::awake() {
    engine::Transform& root = transform();
    engine::Transform* maps = root.find("Canvas/Maps");
    if (!maps) engine::Log::error("[StageManager] no Canvas/Maps: the map stays empty");
    mMapRoot = maps ? &maps->sceneObject() : nullptr;
    mBGMask = std::make_unique<UIControllerElement>(root, "Canvas/BGMask");
    mScoreBoard = GameUtility::findComponent<UIScoreBoard>(sceneObject().manager(), "ScoreBoard");
    if (maps) {
        // Built before the lookups, so findIcons and the marker and flag elements below search the
        // finished map.
        StageMapBuilder::build(sceneObject().manager(), *maps, StageRouteTable::load());
        findIcons(*maps);
    }
    mMarker = std::make_unique<UIElement>(root, "Canvas/Maps/Pippip");
    mFlagAnimation = std::make_unique<UIControllerElement>(root, "Canvas/Maps/FlagAnimation");
    mSelectStartStage = std::make_unique<UIElement>(root, "Canvas/SelectStartStage");
    mGauge = std::make_unique<UIElement>(root, "Canvas/SelectStartStage/GaugeBG");
    mGauge->attachChild("Gauge");
    mLoadingRibbon = sceneObject().manager().findObject("LoadingRibbon");
    if (mLoadingRibbon) mLoadingRibbon->setActive(false);
    if (maps) findRoutes(*maps);
}

void StageManager::findIcons(engine::Transform& maps) {
    // After cSkipStage the loop jumps to 1000: the numbers between are not looked up and their
    // slots stay null, as do those whose object is not found.
    for (int n = 0; n < cIconSlots; n = n == cSkipStage ? 1000 : n + 1) {
        engine::Transform* found = maps.find(engine::format("Stage{0:D4}", n));
        if (!found) continue;
        mStageIcons[std::size_t(n)] = std::make_unique<UIElement>(*found);
        mStageIcons[std::size_t(n)]->attachChild("Flag");
    }
}

void StageManager::findRoutes(engine::Transform& maps) {
    engine::Transform* routes = maps.find("Routes");
    if (!routes) return;
    for (UIStageRoute* found : routes->sceneObject().getComponentsInChildren<UIStageRoute>(true)) {
        // A duplicate is kept in mRoutes too; the table below takes just the first route for each
        // pair.
        mRoutes.emplace_back(found);
        engine::Ref<UIStageRoute>& slot = mRouteTable[found->From][found->To];
        if (slot) {
            engine::Log::warning(engine::format("[StageManager] a second route {0} -> {1} is left out", found->From,
                                                found->To));
            continue;
        }
        slot = found;
    }
}

void StageManager::start() {
    mInput = &sceneObject().addComponent<TouchInput>();
    // The store loads the record on first use.
    (void)SequenceData::GetInstance();
    ScoreData& record = SaveDataManager::mScoreData;
    // The route and the stage tables are shared with the record, so changes made through these
    // pointers show there too; mFlaggedEnds is a plain copy, which is why openFlaggedEnd writes it
    // back.
    mCurrentRoutes = record.mCurrentRoutes;
    mClearedStages = record.mClearedStages;
    mFlaggedStages = record.mFlaggedStages;
    mFlaggedEnds = record.mFlaggedEnds;
    resetAllHighlight();
    mFlagAnimation->setActive(false);
    mSelectStartStage->setActive(false);
    mGauge->setActive(false);
    setMapVisible(false);
}

UIElement* StageManager::icon(int slot) const {
    return hasIconSlot(slot) ? mStageIcons[std::size_t(slot)].get() : nullptr;
}

const UIElement* StageManager::getStageIcon(int slot) const { return icon(slot); }

// Uses find at both levels because operator[] would add empty entries for pairs that have no
// route.
UIStageRoute* StageManager::route(int from, int to) const {
    const auto leaving = mRouteTable.find(from);
    if (leaving == mRouteTable.end()) return nullptr;
    const auto joining = leaving->second.find(to);
    return joining == leaving->second.end() ? nullptr : joining->second.get();
}

// Callers test this before they index the stage tables; a number outside 0..9999 is logged and
// reads as not cleared and not flagged.
bool StageManager::checkStageNumber(int stage, const char* method) {
    if (isStageNumber(stage)) return true;
    warnStageManager(method, engine::format("stage {0} is outside 0..9999", stage));
    return false;
}

bool StageManager::isClearedStage(int stage) const {
    return checkStageNumber(stage, "isClearedStage") && (*mClearedStages)[std::size_t(stage)];
}

bool StageManager::isFlaggedStage(int stage) const {
    return checkStageNumber(stage, "isFlaggedStage") && (*mFlaggedStages)[std::size_t(stage)];
}

void StageManager::openFlaggedEnd(std::int32_t flag) {
    mFlaggedEnds |= flag;
    SaveDataManager::mScoreData.mFlaggedEnds = mFlaggedEnds;
}

void StageManager::showScoreGoal() {
    if (!mScoreBoard) {
        engine::Log::warning("[StageManager] no ScoreBoard to show the goals");
        return;
    }
    mScoreBoard->showScoreBoard(mInput.get(), SequenceData::GetInstance(), *this, true);
}

bool StageManager::isScoreGoalOpened() const { return mScoreBoard && mScoreBoard->isBoardOpen(); }

int StageManager::getRouteLength() const { return static_cast<int>(mCurrentRoutes->size()); }

int StageManager::getLastStage() const { return mCurrentRoutes->empty() ? -1 : mCurrentRoutes->back(); }

// An empty route counts as standing at home here, where getLastStage gives -1.
int StageManager::getLastRoute() const { return mCurrentRoutes->empty() ? cHomeStage : mCurrentRoutes->back(); }

int StageManager::getLastRoute(int index) const {
    const int count = getRouteLength();
    if (index < 0 || index >= count) return -1;
    // Counts from the end: for the route 3, 7, 12, index 0 gives 12 and index 2 gives 3, while
    // index 3 was refused above with -1.
    return (*mCurrentRoutes)[std::size_t(count - 1 - index)];
}

void StageManager::resetCurrentRoute() { mCurrentRoutes->clear(); }

void StageManager::addRoute(int stage) {
    // Appended even when the number is out of range; only the cleared table needs the check.
    mCurrentRoutes->push_back(stage);
    if (checkStageNumber(stage, "addRoute")) (*mClearedStages)[std::size_t(stage)] = true;
}

void StageManager::setMapVisible(bool visible) {
    if (mMapRoot) mMapRoot->setActive(visible);
    engine::Log::info(std::string("[StageManager] map ") + (visible ? "shown" : "hidden"));
}

void StageManager::playSE(SoundEffect se) {
    // Looked up on first use and again on later calls until one is found; without it the sound is
    // dropped.
    if (!mpAudio) mpAudio = GameUtility::findComponent<AudioManager>(sceneObject().manager(), "_Audio");
    if (mpAudio) mpAudio->playSE(se);
}

World* StageManager::findWorld() const { return GameUtility::findComponent<World>(sceneObject().manager(), "_World"); }

// True means refused. The entry methods ask first, so a refused request leaves route, counters and
// save untouched.
bool StageManager::refuseSecondChange(const char* method) const {
    if (!mIsLoading) return false;
    warnStageManager("seq_enterScene", "mIsLoading is already true");
    engine::Log::warning(std::string("[StageManager] ") + method + " refused: a scene change runs");
    return true;
}

void StageManager::enterNextStage(int nextStage, int lastStage, bool isGameOver, bool isHungry) {
    if (refuseSecondChange("enterNextStage")) return;
    // The stage just left is added only if the route does not end with it: going from 6 to 9, the
    // route 1, 6 becomes 1, 6, 9, while an empty route becomes 6, 9.
    if (lastStage != getLastStage()) addRoute(lastStage);
    addRoute(nextStage);
    SequenceData& seq = SequenceData::GetInstance();
    recordFlag(lastStage, isHungry);
    seq.addAchieveScore(1, 1);
    seq.addBingoScore(BingoType::ClearedStage);
    // Fails only when the route was empty and lastStage is -1, as the route then holds nextStage
    // alone.
    if (getRouteLength() >= 2) seq.addBingoScore(BingoType::ClearedInaRow);
    if (lastStage == HomeStage::GetBingoClearedStageID(seq.getBingoLevel())) {
        seq.addBingoScore(BingoType::ClearedStageID);
    }
    // Not setProgress, which saves at once: the one save below writes the bit.
    seq.mProgress |= cStartedBit;
    storeRecord();
    std::string walked;
    for (const std::int32_t stage : *mCurrentRoutes) walked += " " + std::to_string(stage);
    engine::Log::info("[StageManager] route" + walked);
    // Saved once route, flag and counters are set and before the scene change begins, so the save
    // already has the new stage on its route.
    seq.SaveData();
    (void)startSequence(seq_enterScene(nextStage, lastStage, isGameOver, isHungry), "seq_enterScene");
}

void StageManager::recordFlag(int lastStage, bool isHungry) {
    // Home and the tutorial have no flag; a number without an icon has none either.
    if (lastStage == cHomeStage || IsTutorialStage(lastStage) || !icon(lastStage)) return;
    if ((*mFlaggedStages)[std::size_t(lastStage)]) return;
    const bool alwaysFlag = std::ranges::find(cAlwaysFlagStages, lastStage) != cAlwaysFlagStages.end();
    // More than 4 stamina plants the flag on any stage that got this far. At 4 or less a listed
    // stage still gets it unless isHungry is set: with 2 left, stage 6 gets one and stage 7 does
    // not.
    if (SequenceData::GetInstance().getStamina() <= cFlagStamina && !(alwaysFlag && !isHungry)) return;
    (*mFlaggedStages)[std::size_t(lastStage)] = true;
    engine::Log::info(engine::format("[StageManager] flag planted on stage {0}", lastStage));
    (void)startSequence(seq_plantFlag(lastStage), "seq_plantFlag");
}

// Puts the pointers back as well, since adjustGameScore may have given the record another route
// list.
void StageManager::storeRecord() {
    ScoreData& record = SaveDataManager::mScoreData;
    record.mCurrentRoutes = mCurrentRoutes;
    record.mClearedStages = mClearedStages;
    record.mFlaggedStages = mFlaggedStages;
    record.mFlaggedEnds = mFlaggedEnds;
}

// Goes to the stage without the additions to route and counters and the save that enterNextStage
// makes.
void StageManager::continueNextStage(int nextStage, int lastStage) {
    if (refuseSecondChange("continueNextStage")) return;
    (void)startSequence(seq_enterScene(nextStage, lastStage, false, false), "seq_enterScene");
}

void StageManager::retryStage(int stage) {
    if (refuseSecondChange("retryStage")) return;
    (void)startSequence(seq_retryStage(stage), "seq_retryStage");
}

void StageManager::describe(engine::FieldRegistrar<StageManager>& r) {
    r.field("spStageOpened", &StageManager::spStageOpened)
        .field("spStageClosed", &StageManager::spStageClosed)
        .field("spRouteN", &StageManager::spRouteN)
        .field("spRouteHL", &StageManager::spRouteHL)
        .field("spRouteOS", &StageManager::spRouteOS)
        .field("spRouteOSHL", &StageManager::spRouteOSHL);
}

}  // namespace tw
