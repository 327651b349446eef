/*
 * Runs a visit to the buddy shop as a chain of awaited sequences. seq_BuddyShop plays the
 * introduction until it has been completed, then one greeting, then loops over a menu that leads
 * to draws, to the scout window or out. The steps share a BuddyVisit for the course of the visit
 * and pass the player's choice through the talk window's answer number. References to the save and
 * the windows are tested again after waits, since they may go away meanwhile.
 */
#include "home/home_stage.h"
#include "home/message_ids.h"

#include "core/game_utility_text.h"
#include "engine/base/log.h"
#include "engine/platform/app_info.h"
#include "engine/platform/application.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/sequence/wait.h"
#include "engine/storage/build_settings.h"
#include "home/buddy_shop_rules.h"
#include "screens/local_notifier.h"
#include "screens/object_holder.h"
#include "screens/scout/ui_scout_window.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_manager_window.h"

#include <string>

namespace tw {

namespace Rules = BuddyShopRules;

namespace {

constexpr int cMenuQuestion = 11008;
constexpr int cMenuAgain = 11020;
constexpr int cMenuUpdate = 11040;
constexpr int cFarewell = 11019;
constexpr int cFarewellNoScout = 11026;
constexpr int cScoutPresetFirst = 100;
constexpr int cReminderDelay = 3600;  // seconds, one hourly pause
// The order matters, as the menu loop tests the index: 0 opens the draws, 1 the scout window, and
// anything else leaves.
const std::vector<int> cMenuAnswers{11009, 11010, 11011};
// Index 0 is the paid draw, 1 the hourly draw; anything else returns to the menu.
const std::vector<int> cDrawAnswers{11014, 11015, 11016};

}  // namespace

// State of one visit. It lives in seq_BuddyShop, which awaits each sequence it lends it to, so the
// references they hold stay valid.
struct HomeStage::BuddyVisit {
    // -1 means no preset; seq_OpenScout puts it back to -1 so that a preset serves one opening
    // only.
    int scoutPreset = -1;
    bool goToScout = false;
    int menuQuestion = cMenuQuestion;
    int farewellMessage = cFarewell;
    // Set when the introduction has already closed the talk, which tells seq_BuddyShop to return
    // without a greeting or menu.
    bool ended = false;
};

bool HomeStage::isOnline() const {
    return engine::AppInfo::internetReachability() != engine::NetworkReachability::NotReachable;
}

void HomeStage::saveLogged(std::string_view what) {
    if (!mSequenceData) return;
    mSequenceData->SaveData();
    engine::Log::info("[HomeStage] saved after the " + std::string(what));
}

// The news button is shown along with the question; the menu loop hides it again once an answer is
// in.
void HomeStage::askShopMenu(int question) {
    if (mNewsButton) mNewsButton->setActive(true);
    if (mUiWindow) mUiWindow->ask(question, cMenuAnswers);
}

engine::Sequence HomeStage::seq_BuddyShop(int scoutPreset) {
    engine::Log::info("[HomeStage] buddy shop open (preset " + std::to_string(scoutPreset) + ")");
    if (!mSequenceData || !mUiWindow) {
        engine::Log::warning("[HomeStage] no save or talk window: the buddy shop stays shut");
        co_return;
    }
    BuddyVisit visit{.scoutPreset = scoutPreset};
    if (!mSequenceData->isProgress(Rules::cIntroduced)) {
        co_await seq_ShopIntroduction(visit);
        if (visit.ended) co_return;
    }
    co_await seq_ShopGreeting(visit);
    // On the way to the scout window no question is asked: the Scout greeting has already written
    // answer 1, which the loop below reads as if the player had chosen it.
    if (!visit.goToScout) {
        if (!isOnline()) {
            co_await seq_Offline();
            co_return;
        }
        askShopMenu(visit.menuQuestion);
    }
    while (true) {
        co_await seq_ShopMenuWait();
        if (mNewsButton) mNewsButton->setActive(false);
        // A lost window gives -1, which takes the leaving branch and so ends the loop.
        const int answer = mUiWindow ? mUiWindow->getAnswerNum() : -1;
        if (answer == 0) {
            co_await seq_DrawMenu();
            // Takes back the video mark that seq_DrawMenu may have reserved for its own choices,
            // before the menu is asked again.
            if (mUiWindow) mUiWindow->reserveVideo4Choise(false);
        } else if (answer == 1) {
            co_await seq_OpenScout(visit);
        } else {
            co_await seq_Talk(cFarewell);
            if (mUiWindow) mUiWindow->finishTalk();
            saveLogged("visit");
            co_return;
        }
        askShopMenu(cMenuAgain);
    }
}

// Only speaks and closes the talk; the caller has to end the visit itself.
engine::Sequence HomeStage::seq_Offline() {
    engine::Log::info("[HomeStage] offline: the buddy shop is closed");
    co_await seq_EmoteTalk(11090, 1);
    co_await seq_EmoteTalk(11091, 2);
    if (mUiWindow) mUiWindow->finishTalk();
}

// Ends in one of three ways: offline or after a farewell with ended set, or with goToScout set and
// the visit still running.
engine::Sequence HomeStage::seq_ShopIntroduction(BuddyVisit& visit) {
    co_await seq_Talk(messageIds(11000, 11001));
    co_await seq_EmoteTalk(11002, 1);
    // Returns before cIntroduced is set, so a player who was offline gets the introduction again
    // on the next visit.
    if (!isOnline()) {
        co_await seq_Offline();
        visit.ended = true;
        co_return;
    }
    co_await seq_EmoteTalk(11003, 2);
    co_await seq_EmoteTalk(11004, 0);
    // The introduction and the hourly draw pass true here; the paid draw passes false.
    co_await DrawRandom(true);
    co_await seq_Talk(messageIds(11005, 11060));
    co_await seq_Ask(11061, messageIds(11006, 11007));
    visit.farewellMessage = cFarewell;
    // Answer 0 takes the draw. Any other answer leads to a second question, where answer 0 sends
    // the player to the scout window.
    if (mUiWindow && mUiWindow->getAnswerNum() == 0) {
        co_await DrawWithMovie();
    } else {
        emote(0, 1);
        co_await seq_Talk(11062);
        co_await seq_Ask(11063, messageIds(11064, 11065));
        if (mUiWindow && mUiWindow->getAnswerNum() == 0) {
            visit.scoutPreset = cScoutPresetFirst;
            visit.goToScout = true;
        }
        emote(0, 0);
        visit.farewellMessage = cFarewellNoScout;
    }
    if (!mSequenceData) co_return;
    // Set before the scout branch returns, so both ways out of the introduction count it as done.
    mSequenceData->setProgress(Rules::cIntroduced);
    engine::Log::info("[HomeStage] buddy shop introduced");
    if (visit.goToScout) co_return;
    co_await seq_Talk(visit.farewellMessage);
    if (mUiWindow) mUiWindow->finishTalk();
    visit.ended = true;
}

// Plays at most one greeting and picks the question the menu opens with. After a rating request or
// a hint it is cMenuAgain, after an update notice cMenuUpdate, otherwise the usual cMenuQuestion.
engine::Sequence HomeStage::seq_ShopGreeting(BuddyVisit& visit) {
    if (!mSequenceData) co_return;
    const bool newer = Rules::isOlderThan(engine::AppInfo::version(), mLatestVersion);
    visit.menuQuestion = cMenuQuestion;
    switch (Rules::greeting(*mSequenceData, visit.scoutPreset, visit.goToScout, newer)) {
    case Rules::Greeting::Scout:
        visit.goToScout = true;
        // Stands in for a menu choice: 1 is the scout entry of cMenuAnswers.
        if (mUiWindow) mUiWindow->setAnswerNumDirectly(1);
        break;
    case Rules::Greeting::Rating:
        co_await seq_ShopRating();
        visit.menuQuestion = cMenuAgain;
        break;
    case Rules::Greeting::UpdateNotice:
        engine::Log::info("[HomeStage] a newer version is out");
        visit.menuQuestion = cMenuUpdate;
        break;
    case Rules::Greeting::Gift:
        co_await seq_Talk(messageIds(11300, 11301));
        if (!mSequenceData) co_return;
        // The moondust and the mark that it was given are set with no wait between them and before
        // the save, so that save holds both.
        mSequenceData->gainMoondust(Rules::cGiftMoondust);
        mSequenceData->setProgress(Rules::cGiftGiven);
        saveLogged("gift");
        break;
    case Rules::Greeting::Hint:
        // With no hint due the usual menu question is kept, as nothing has been said yet.
        if (Rules::hintToGive(*mSequenceData) < 0) break;
        co_await seq_ShopHint();
        visit.menuQuestion = cMenuAgain;
        break;
    case Rules::Greeting::None: break;
    }
}

engine::Sequence HomeStage::seq_ShopRating() {
    co_await seq_Talk(11030);
    // Filled in before the question that follows is asked.
    UIMessages::setPlaceholder("RATE", UIMessages::getText(11038));
    emote(0, 1);
    co_await seq_Ask(11031, messageIds(11032, 11033));
    if (mUiWindow && mUiWindow->getAnswerNum() == 0) {
        // The market scheme opens the app's own page in the Android store, found by its
        // application id.
        engine::Application::openURL("market://details?id=" + engine::BuildSettings::current().applicationId);
        co_await seq_Talk(11034);
    } else {
        co_await seq_Talk(11035);
    }
    // Set for either answer, so declining counts as having been asked.
    if (mSequenceData) mSequenceData->setProgress(Rules::cRated);
    emote(0, 0);
}

engine::Sequence HomeStage::seq_ShopHint() {
    const int hint = mSequenceData ? Rules::hintToGive(*mSequenceData) : -1;
    // Logged from 1, while the cases below count from 0; hint 0 in the log means that none was
    // due.
    engine::Log::info("[HomeStage] hint " + std::to_string(hint + 1));
    switch (hint) {
    case 0:
        co_await seq_Talk(messageIds(11070, 11071));
        co_await seq_EmoteTalk(11072, 1);
        break;
    case 1:
        co_await seq_Talk(11041);
        co_await seq_EmoteTalk(11042, 1);
        co_await seq_EmoteTalk(11043, 0);
        break;
    case 2:
        co_await seq_Talk(messageIds(11075, 11076));
        co_await seq_EmoteTalk(11077, 1);
        break;
    case 3:
        co_await seq_Talk(messageIds(11080, 11081));
        co_await seq_EmoteTalk(11082, 1);
        if (mSequenceData) mSequenceData->checkAndSaveProgress(Rules::cLastHintGiven);
        break;
    default: break;
    }
}

// The news board may open over the question; the question stays open.
engine::Sequence HomeStage::seq_ShopMenuWait() {
    while (isAsking()) {
        if (mNewsButton && mNewsButton->isPressed()) {
            // Uses up the press, so the board does not open again on the next pass.
            mNewsButton->disablePress();
            // The back key that shuts the board must not leave the shop too.
            if (mUiWindow) mUiWindow->ignoreBackKey(true);
            co_await seq_ShowNotice(true);
            // One frame passes before the back key counts again, so the press that shut the board
            // is over by then.
            co_await engine::wait::frame();
            if (mUiWindow) mUiWindow->ignoreBackKey(false);
            continue;
        }
        co_await engine::wait::frame();
    }
}

// Each paid draw asks again, and the loop reads the new answer at its top. Every other outcome
// returns to the shop menu: an hourly draw, too little money or a different answer.
engine::Sequence HomeStage::seq_DrawMenu() {
    emote(0, 1);
    const double elapsed = GameUtility::getNowSeconds() - (mSequenceData ? mSequenceData->getHowTimer() : 0.0);
    // Marks the choice as a video one only while the hourly draw is ready.
    if (Rules::isHourlyReady(elapsed) && mUiWindow) mUiWindow->reserveVideo4Choise(true);
    co_await seq_Ask(11012, cDrawAnswers);
    emote(0, 0);
    while (mUiWindow && mSequenceData) {
        const int answer = mUiWindow->getAnswerNum();
        if (answer == 1) {
            co_await seq_HourlyDraw();
            co_return;
        }
        if (answer != 0) co_return;
        if (mSequenceData->getMoney() < Rules::cDrawPrice) {
            engine::Log::info("[HomeStage] not enough stardust for a draw");
            co_await seq_EmoteTalk(11024, 2);
            emote(0, 0);
            co_return;
        }
        co_await DrawRandom(false);
        saveLogged("paid draw");
        co_await seq_Ask(11013, cDrawAnswers);
    }
}

engine::Sequence HomeStage::seq_HourlyDraw() {
    if (!mSequenceData) co_return;
    // Worked out afresh, because time has passed since seq_DrawMenu checked it and the pause may
    // have ended while the question was open.
    const double elapsed = GameUtility::getNowSeconds() - mSequenceData->getHowTimer();
    if (!Rules::isHourlyReady(elapsed)) {
        const int minutes = Rules::minutesLeft(elapsed);
        engine::Log::info("[HomeStage] hourly draw in " + std::to_string(minutes) + " min");
        UIMessages::setPlaceholder("HOWTIME", std::to_string(minutes));
        co_await seq_Talk(11017);
        if (mVideoMark) mVideoMark->setVisible(false);
        co_return;
    }
    mMovieDrawDone = false;
    co_await seq_Talk(11056);
    co_await DrawRandom(true);
    mMovieDrawDone = true;
    if (!mSequenceData) co_return;
    int closing = 11058;
    if (mMovieDrawDone && mSequenceData->isBonusMoondustReady()) {
        mSequenceData->addMoondustCount();
        mSequenceData->gainMoondust(1);
        closing = 11057;
        engine::Log::info("[HomeStage] bonus moondust 1");
    }
    // The pause starts when the draw is over, not when it was chosen. It is saved before the
    // closing words, so leaving during the talk does not bring the draw back.
    mSequenceData->setHowTimer(GameUtility::getNowSeconds());
    saveLogged("hourly draw");
    // Uses the same hour that cReminderDelay stands for, counted from about the moment the timer
    // was set.
    LocalNotifier::scheduleNotification(cReminderDelay, UIMessages::getText(10120), UIMessages::getText(0));
    engine::Log::info("[HomeStage] reminder in " + std::to_string(cReminderDelay) + " s");
    co_await seq_Talk(closing);
    if (mVideoMark) mVideoMark->setVisible(false);
}

// The window is created on first use and kept in mScoutWindow for later openings. The shop layout
// is switched off at the start and on again at the end, even when no window could be made.
engine::Sequence HomeStage::seq_OpenScout(BuddyVisit& visit) {
    setDustsShopLayout(false);
    if (mUiWindow) mUiWindow->closeTalk();
    if (!mScoutWindow && mPfScoutWindow && mHomeUIRoot) {
        engine::SceneObject* made =
            sceneObject().manager().instantiate(*mPfScoutWindow, {.parent = &mHomeUIRoot->transform()});
        if (made) {
            made->transform().setAsFirstSibling();
            mScoutWindow = made->getComponent<UIScoutWindow>();
        }
    }
    co_await engine::wait::frame();
    if (mScoutWindow) {
        engine::Log::info("[HomeStage] scout window opens (preset " + std::to_string(visit.scoutPreset) + ")");
        // Runs as the scout window's own sequence; awaiting the handle holds the shop here until
        // it finishes.
        const engine::SequenceHandle scout =
            mScoutWindow->startSequence(mScoutWindow->seq_Scout(mWorld.get(), this, visit.scoutPreset), "seq_Scout");
        co_await scout;
        engine::Log::info("[HomeStage] scout window closed");
    } else {
        engine::Log::warning("[HomeStage] no scout window to open");
    }
    visit.scoutPreset = -1;
    setDustsShopLayout(true);
    saveLogged("scout window");
}

}  // namespace tw
