/*
 * Types the story page by page and then hands over to the stage manager. awake finds the parts,
 * start begins the first page, and update runs the one timer that gates both the next button and
 * the tap hint. An accepted press starts showNextPage, or finishPrologue once the last page is up.
 * mPage counts the pages already begun, and mTextIndex tells which of the two panels holds the
 * current one.
 */
#include "screens/prologue.h"

#include "core/audio_manager.h"
#include "core/game_utility_scene.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_operation.h"
#include "engine/sequence/wait.h"
#include "screens/ui_messages.h"
#include "stage/stage_manager.h"
#include "ui/text_type_writer.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_controller.h"

#include <string>

namespace tw {
namespace {

constexpr const char* cPanelNames[2] = {"PrologueText00", "PrologueText01"};
// Pressed after the last page: the button and the tap hint never come back.
constexpr float cDeafTimer = -99999.0f;

engine::SceneObject* findObject(const engine::Transform& parent, std::string_view path) {
    engine::Transform* found = parent.find(path);
    if (!found) engine::Log::error("[Prologue] no " + std::string(path) + " below " + parent.sceneObject().name());
    return found ? &found->sceneObject() : nullptr;
}

}  // namespace

void Prologue::awake() {
    // Played on its own, without the title that loads the texts.
    if (!UIMessages::isLoaded()) UIMessages::load(Language::EN);
    const engine::Transform& own = transform();
    for (int i = 0; i < 2; ++i) {
        // Panel and writer at the same index belong to the same object, so mTextIndex picks both.
        mTexts[i] = std::make_unique<PrologueTextElement>(own, cPanelNames[i]);
        mWriters[i] = GameUtility::findComponent<TextTypeWriter>(own, cPanelNames[i]);
        if (!mWriters[i]) engine::Log::error(std::string("[Prologue] no TextTypeWriter on ") + cPanelNames[i]);
    }
    mIllust = GameUtility::findComponent<UIController>(own, "PipIllust");
    mTap = findObject(own, "Tap");
    mWindow = findObject(own, "Window");
    mNextButton = GameUtility::findComponent<UIButtonEX>(own, "NextButton");
    if (!mIllust || !mNextButton) engine::Log::error("[Prologue] no PipIllust controller or NextButton button");
    mAudio = GameUtility::findComponent<AudioManager>(sceneObject().manager(), "_Audio");
    if (engine::SceneObject* window = mWindow.get()) window->setActive(false);
}

void Prologue::start() {
    (void)startSequence(showNextPage(), "showNextPage");
    if (UIController* illust = mIllust.get()) illust->setActive(false);
    if (AudioManager* audio = mAudio.get()) audio->startBGM(BgmTrack::Prologue);
    if (UIController* cover = GameUtility::findComponent<UIController>(transform(), "CoverAll")) {
        cover->resetAndPlay(false);
    }
    // Has to follow the start of showNextPage, which sets the timer to 0. Counting from -1, the
    // button opens after 2 seconds on the first page and the tap hint shows after 4.
    mTimer = -1.0f;
}

void Prologue::update() {
    UIButtonEX* next = mNextButton.get();
    if (mTimer >= cAcceptSec && next && next->isPressed()) {
        next->disablePress();
        playSE(SoundEffect::Pick);
        // mPage was raised when the page began, so 7 here means that the seventh page is already
        // up.
        if (mPage == cPageCount) {
            // Keeps a second press from starting finishPrologue again: counting up in seconds from
            // -99999, the gate stays shut for roughly a day.
            mTimer = cDeafTimer;
            (void)startSequence(finishPrologue(), "finishPrologue");
        } else {
            (void)startSequence(showNextPage(), "showNextPage");
        }
    }
    mTimer += engine::Time::deltaTime();
    engine::SceneObject* tap = mTap.get();
    if (mTimer >= cTapHintSec && tap && !tap->activeSelf()) tap->setActive(true);
}

void Prologue::playSE(SoundEffect se) {
    if (AudioManager* audio = mAudio.get()) audio->playSE(se);
}

engine::Sequence Prologue::showNextPage() {
    // Shuts the gate before any wait. The page change takes 0.5 s, less than the 1 s the button
    // needs, so no press can start a second change during it.
    mTimer = 0.0f;
    if (engine::SceneObject* tap = mTap.get()) tap->setActive(false);
    if (engine::SceneObject* window = mWindow.get()) window->setActive(true);
    // The first page has no earlier panel to take away, so it skips the wait and begins typing at
    // once.
    if (mPage > 0) {
        if (TextTypeWriter* writer = mWriters[mTextIndex].get()) writer->stopTalking();
        mTexts[mTextIndex]->playController(1, false);
        // Swaps 0 and 1, so the first page is on panel 0, the second on panel 1 and the third on
        // panel 0 again.
        mTextIndex = 1 - mTextIndex;
        co_await engine::wait::seconds(cPageChangeSec);
        // Restarted so that the panel change does not count as reading time; the button opens
        // about 1.5 s after the press.
        mTimer = 0.0f;
    }
    // The seventh page has mPage 6 and so takes message 40006, the last one used.
    const int message = cFirstMessage + mPage;
    engine::Log::info("[Prologue] page " + std::to_string(mPage + 1) + " of " + std::to_string(cPageCount) +
                      ": message " + std::to_string(message) + " on " + cPanelNames[mTextIndex]);
    if (TextTypeWriter* writer = mWriters[mTextIndex].get()) writer->startTalk(UIMessages::getMessage(message));
    mTexts[mTextIndex]->playController(0, false);
    if (UIController* illust = mIllust.get()) {
        // Tested before mPage is raised, so 1 stands for the second page and 5 for the sixth.
        if (mPage == 1) illust->setActive(true);
        if (mPage == 5) illust->resetAndPlay(false);
    }
    ++mPage;
}

engine::Sequence Prologue::finishPrologue() {
    engine::Log::info("[Prologue] the story is over: the stage manager takes stage " + std::to_string(cFirstStage));
    // This shared pointer lives in the sequence across the wait and keeps the operation alive for
    // the raw pointer the lambda reads.
    const std::shared_ptr<engine::SceneOperation> load = StageManager::LoadStageManagerScene(sceneObject().manager());
    const engine::SceneOperation* loading = load.get();  // GCC 12: no shared_ptr in the awaited lambda
    co_await engine::wait::until([loading] { return !loading || loading->isDone(); });
    StageManager* stages =
        GameUtility::findComponent<StageManager>(sceneObject().manager(), StageManager::cObjectName);
    // The timer still counts up from cDeafTimer on this path, so no further press tries the load
    // again.
    if (!stages) {
        engine::Log::error("[Prologue] no _StageManager after loading the scene StageManager; the prologue stays");
        co_return;
    }
    stages->continueNextStage(cFirstStage, StageManager::cPrologue);
}

}  // namespace tw
