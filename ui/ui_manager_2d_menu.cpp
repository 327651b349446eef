/*
 * Runs one opening of the game menu, from freezing the ball to giving the controls back. seq_Menu
 * prepares the stage and awaits menuMain, which loops over the main list and awaits a sub-page
 * when one is chosen; whichever way menuMain returns, closeMenu follows. They share one MenuRun,
 * which holds the touch input, the save data, the place and whether to resume. A sub-page sets
 * backToMain to have the main list opened again, and leaves it false to end the whole menu. The
 * panel, the World and the ball can go during a wait, so menuAlive is asked again before they are
 * used.
 */
#include "ui/ui_manager_2d.h"

#include "ball/rumblet.h"
#include "core/audio_manager.h"
#include "core/touch_input.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/scene/scene_object.h"
#include "engine/sequence/wait.h"
#include "engine/storage/build_settings.h"
#include "screens/format_utility.h"
#include "screens/ui_game_menu.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"
#include "stage/stage_manager.h"
#include "ui/game_menu_rules.h"
#include "ui/ui_button_ex.h"

#include <array>
#include <string>

// The game menu: the main list, the streaming and settings pages, and the
// close that gives the controls back unless the entry handed the stage on.
namespace tw {

using GameMenuRules::Action;
using GameMenuRules::Place;

namespace {

constexpr std::uint64_t cMenuOpenedBit = 0x1000000;

// Joins the ids with single spaces for the log: 3 and 7 give "3 7", and an empty list gives an
// empty text.
std::string idList(std::span<const std::int32_t> ids) {
    std::string text;
    for (std::int32_t id : ids) text += (text.empty() ? "" : " ") + std::to_string(id);
    return text;
}

// "Caption:value" of the music, sound, shadow and shooting-style entries.
std::array<std::string, 4> settingLabels(const SequenceData& data) {
    const auto label = [](std::int32_t caption, std::int32_t value) {
        return FormatUtility::format("{0}:{1}", UIMessages::getText(caption), UIMessages::getText(value));
    };
    // The order is tied to menuSettings, which puts label i on entry i and uses the answers 0 to 3
    // as indexes into this array.
    return {label(6011, GameMenuRules::switchText(data.mBGMVolume)), label(6012, GameMenuRules::switchText(data.mSEVolume)),
            label(6013, GameMenuRules::shadowText(data.mShadowCut)),
            label(6014, GameMenuRules::shootStyleText(data.mOldShootStyle))};
}

// The first match wins, so a home World counts as Home whatever the later tests would say; Stage
// is what remains.
Place placeOf(const World& world) {
    if (world.isHome()) return Place::Home;
    if (world.isTutorialStage()) return Place::Tutorial;
    if (world.isEventStage()) return Place::Event;
    return Place::Stage;
}

}  // namespace

// The state of one menu opening, shared by its pages. It lives in seq_Menu, which stays suspended
// while the pages run, so they can hold it by reference.
struct UIManager2D::MenuRun {
    // The panel reports open; also over once the panel is gone, so a lost
    // panel ends the wait and the check after it closes the menu.
    struct Open {
        const UIManager2D& hud;
        bool isWaiting() const { return hud.mGameMenu && !hud.mGameMenu->isActive(); }
    };
    // An entry is down, read only from a touch that has just begun.
    struct Chosen {
        const UIManager2D& hud;
        const MenuRun& run;
        bool isWaiting() const {
            // A lost panel or input ends the wait instead of blocking it for good. The caller must
            // therefore ask menuAlive before reading the answer.
            const UIGameMenu* menu = hud.mGameMenu.get();
            const TouchInput* input = run.input.get();
            return menu && input && !(input->getPressCount() <= 1 && menu->getLastAnswerNum() >= 0);
        }
    };

    // entryChosen keeps a reference to this very object, which is why copying is deleted: a copy's
    // condition would still look at the original.
    explicit MenuRun(const UIManager2D& hud) : menuOpen{hud}, entryChosen{hud, *this} {}
    MenuRun(const MenuRun&) = delete;
    MenuRun& operator=(const MenuRun&) = delete;

    Open menuOpen;
    Chosen entryChosen;
    // These two are Refs and are tested again after waits, as the objects belong to others.
    engine::Ref<TouchInput> input;
    engine::Ref<SequenceData> data;
    Place place = Place::Stage;
    // Whether closeMenu gives the controls back. Retry and give-up clear it because they hand the
    // stage on.
    bool resume = true;
    float halfHeight = 0.0f;
    // Below zero means that nothing has been chosen yet.
    int answer = -1;
};

// The checks come before anything is hidden or frozen, so the early way out has only the state to
// put back.
engine::Sequence UIManager2D::seq_Menu() {
    changeState(UIState::GameMenu);
    World* world = mWorld.get();
    Rumblet* ball = world ? world->getRumblet() : nullptr;
    if (!mGameMenu || !ball) {
        engine::Log::warning("[UIManager2D] seq_Menu: no game menu panel or no ball; the menu stays shut");
        changeState(UIState::Idle);
        co_return;
    }
    // Declared here so that it outlasts menuMain and can still be read by closeMenu.
    MenuRun run(*this);
    run.data = world->getSequenceData();
    if (SequenceData* data = run.data.get()) data->checkAndSaveProgress(cMenuOpenedBit);
    hideAllButtons();
    ball->setFreeze(true);
    if (UIButtonEX* menu = mButtonMenu.get()) menu->setDisable();
    run.input = ball->getInput();
    run.place = placeOf(*world);
    co_await menuMain(run);
    closeMenu(run);
}

// False, with a line, once the panel, the World, the ball or its input is gone.
bool UIManager2D::menuAlive(const MenuRun& run) const {
    if (mGameMenu && mWorld && mWorld->getRumblet() && run.input) return true;
    engine::Log::warning("[UIManager2D] seq_Menu: the panel, the ball or its input is gone; the menu closes");
    return false;
}

// Each pass of the outer loop opens the main list, waits for an answer and acts on it. A continue
// shows the list again; a co_return ends the menu.
engine::Sequence UIManager2D::menuMain(MenuRun& run) {
    for (;;) {
        if (!menuAlive(run)) co_return;
        // These two references are used only up to the wait below. After it the members are read
        // again, as either object may have gone.
        World& world = *mWorld;
        UIGameMenu& menu = *mGameMenu;
        const std::vector<std::int32_t> ids = GameMenuRules::mainEntries(run.place);
        menu.openMenu(ids);
        std::string listed = engine::format("[UIManager2D] menu {0}: {1}", GameMenuRules::placeName(run.place), idList(ids));
        if (GameMenuRules::showsBell(run.place, world.getRouteLength()) && run.data) {
            menu.setBell(1, run.data->getRetryBell4Display());
            listed += engine::format(", bell {0:00}", run.data->getRetryBell4Display());
        }
        engine::Log::info(listed);
        menu.blinkMenuItems();
        co_await run.menuOpen;
        if (!menuAlive(run)) co_return;
        // Taken once the panel reports open, for the test of presses beside it.
        run.halfHeight = mGameMenu->getTargetHeight() * 0.5f;
        run.answer = -1;
        while (run.answer < 0) {
            if (!menuAlive(run)) co_return;
            const TouchInput& input = *run.input;
            // The answer is read only in the first moment of a press, so a finger already held
            // down chooses nothing.
            if (input.getPressCount() <= 1) run.answer = mGameMenu->getLastAnswerNum();
            // Comes second on purpose: a press outside the panel's band closes the menu even if an
            // entry was read in the same frame.
            if (input.isPressed() &&
                GameMenuRules::outsideBand(input.getCenteredBased(input.getPressPositionBased()).y, run.halfHeight)) {
                run.answer = GameMenuRules::cCloseAnswer;
            }
            // This wait also runs after an answer has been found, so the panel and the ball are
            // checked once more after the loop.
            co_await engine::wait::frame();
        }
        if (!menuAlive(run)) co_return;
        mWorld->playSE(SoundEffect::Select);
        engine::Log::info(engine::format("[UIManager2D] menu answer {0}", run.answer));
        const Action action = GameMenuRules::mainAction(run.place, run.answer);
        if (action == Action::Close) co_return;
        mGameMenu->disableBell();
        bool backToMain = false;
        switch (action) {
        case Action::PutBack:
            mWorld->getRumblet()->back2PrevPosition();
            engine::Log::info("[UIManager2D] ball put back");
            co_return;
        case Action::Retry:
            // Without save data the bell count is taken as 0.
            if (GameMenuRules::retryAllowed(run.place == Place::Event, run.data ? run.data->getRetryBell() : 0,
                                            mWorld->getRouteLength())) {
                engine::Log::info("[UIManager2D] retry");
                // Set before the stage is restarted, so that closeMenu leaves the ball and the
                // buttons to the new run.
                run.resume = false;
                mWorld->retryStage();
                co_return;
            }
            engine::Log::info("[UIManager2D] retry refused");
            mWorld->playSE(SoundEffect::Beep);
            // Clears the refused answer before the next pass opens the same list again.
            mGameMenu->resetAnswer();
            continue;
        case Action::Streaming:
            co_await menuStreaming(run, backToMain);
            // A sub-page that leaves backToMain false has finished the menu, for instance by
            // opening a page or by finding the panel gone.
            if (!backToMain) co_return;
            continue;
        case Action::Settings:
            mGameMenu->blinkMenuItems();
            co_await menuSettings(run, backToMain);
            if (!backToMain) co_return;
            continue;
        case Action::Guide: openPage("guide", engine::BuildSettings::current().guidePageUrl); co_return;
        case Action::GiveUp: {
            run.resume = false;
            // The question runs as its own sequence because this one goes on to close the menu.
            // With resume false, seq_GiveUp has to bring the controls back if the player declines.
            [[maybe_unused]] engine::SequenceHandle giveUp = startSequence(seq_GiveUp(), "seq_GiveUp");
            co_return;
        }
        case Action::Title:
            engine::Log::info("[UIManager2D] back to the title");
            if (AudioManager* audio = mWorld->getAudio()) audio->stopBGM();
            StageManager::EnterTitle(sceneObject().manager());
            co_return;
        // Close has already returned above. Reopen has nothing to do but wait a frame and go round
        // again.
        case Action::Close:
        case Action::Reopen: break;
        }
        co_await engine::wait::frame();
    }
}

// Answers 0 and 1 open a page and end the menu; the close answer and any other lead back to the
// main list.
engine::Sequence UIManager2D::menuStreaming(MenuRun& run, bool& backToMain) {
    const std::vector<std::int32_t> ids = GameMenuRules::streamingEntries();
    mGameMenu->openMenu(ids);
    mGameMenu->blinkMenuItems();
    engine::Log::info("[UIManager2D] menu streaming: " + idList(ids));
    co_await run.menuOpen;
    // Needs no check in between: if the panel is lost during the first wait, this one ends at once
    // too, and menuAlive below catches both.
    co_await run.entryChosen;
    if (!menuAlive(run)) co_return;
    mWorld->playSE(SoundEffect::Select);
    const int answer = mGameMenu->getLastAnswerNum();
    engine::Log::info(engine::format("[UIManager2D] menu answer {0}", answer));
    const engine::BuildSettings& settings = engine::BuildSettings::current();
    if (answer == GameMenuRules::cCloseAnswer) {
        backToMain = true;
    } else if (answer == 0) {
        openPage("streaming broadcast", settings.streamingBroadcastUrl);
    } else if (answer == 1) {
        openPage("streaming app", settings.streamingAppUrl);
    } else {
        co_await engine::wait::frame();
        backToMain = true;
    }
}

// Answers 0 to 3 change a setting and show this page again. The other entries lead back to the
// main list, while the close answer ends the whole menu, unlike on the streaming page.
engine::Sequence UIManager2D::menuSettings(MenuRun& run, bool& backToMain) {
    for (;;) {
        if (!menuAlive(run) || !run.data) co_return;
        SequenceData& data = *run.data;
        mGameMenu->openMenu(GameMenuRules::settingsEntries());
        // Built after openMenu on each pass, so the entries show the values as they stand after
        // the last change.
        const std::array<std::string, 4> labels = settingLabels(data);
        for (int i = 0; i < 4; ++i) mGameMenu->changeMenuMessage(i, labels[std::size_t(i)]);
        engine::Log::info("[UIManager2D] menu settings: " + labels[0] + ", " + labels[1] + ", " + labels[2] + ", " +
                          labels[3]);
        co_await run.menuOpen;
        co_await run.entryChosen;
        if (!menuAlive(run) || !run.data) co_return;
        mWorld->playSE(SoundEffect::Select);
        const int answer = mGameMenu->getLastAnswerNum();
        engine::Log::info(engine::format("[UIManager2D] menu answer {0}", answer));
        const engine::BuildSettings& settings = engine::BuildSettings::current();
        switch (answer) {
        case 0: data.mBGMVolume = GameMenuRules::toggled(data.mBGMVolume); break;
        case 1: data.mSEVolume = GameMenuRules::toggled(data.mSEVolume); break;
        case 2: data.mShadowCut = GameMenuRules::nextShadow(data.mShadowCut); break;
        case 3: data.mOldShootStyle = !data.mOldShootStyle; break;
        case 4: openPage("feedback form", settings.feedbackFormUrl); break;
        case 5: openPage("store", "market://details?id=" + settings.applicationId); break;
        case GameMenuRules::cCloseAnswer: co_return;
        default: break;
        }
        // Each change is applied and saved straight away, not when the menu closes, so a later
        // loss of the panel does not skip the save.
        if (answer >= 0 && answer <= 3) {
            data.adjustConfig();
            data.SaveData();
            // The labels are built again from the changed data, so the line shows the new value.
            engine::Log::info("[UIManager2D] setting " + settingLabels(data)[std::size_t(answer)]);
            continue;
        }
        co_await engine::wait::frame();
        backToMain = true;
        co_return;
    }
}

// The common end of every opening that got past seq_Menu's first checks. It copes with a panel,
// World or ball that is already gone, since menuMain also returns for those.
void UIManager2D::closeMenu(const MenuRun& run) {
    if (UIGameMenu* menu = mGameMenu.get()) menu->closeMenu(true);
    // Locks the menu for 1 second. The lock runs down only in Idle, which is set at the end here,
    // so the press that closed the menu does not open it again at once.
    setForbiddenMenuOpen();
    // Brings back what seq_Menu put away; skipped after a retry or a give-up.
    if (run.resume) {
        switchButtonsToThree();
        if (UIButtonEX* menu = mButtonMenu.get()) menu->setActive(true);
        if (Rumblet* ball = mWorld ? mWorld->getRumblet() : nullptr) ball->setFreeze(false);
    }
    engine::Log::info(std::string("[UIManager2D] menu closed") + (run.resume ? ", controls back" : ""));
    changeState(UIState::Idle);
}

void UIManager2D::openPage(std::string_view what, const std::string& url) {
    engine::Log::info(engine::format("[UIManager2D] opens the {0} page {1}", what, url));
    engine::Application::openURL(url);
}

}  // namespace tw
