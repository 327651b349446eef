/*
 * Runs the title screen as a loop that polls its buttons. awake binds the child elements, start
 * hides the windows and picks the logo, and titleLoop, after a short intro, calls readButtons once
 * a frame until the start button is taken. Slow work runs in sequences of its own beside the loop,
 * and the cloud and cache ones report through one shared notice panel. No variable records which
 * window is open: readConfig tells it from whether the configuration button is shown.
 */
#include "screens/ui_manager_title.h"

#include "core/audio_manager.h"
#include "core/game_utility_scene.h"
#include "core/touch_input.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/bundles/bundles_module.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/platform/application.h"
#include "engine/scene/field_registrar.h"
#include "engine/storage/build_settings.h"
#include "screens/local_notifier.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"
#include "stage/save_data_manager.h"
#include "stage/stage_manager.h"
#include "ui/ui_button_ex.h"

#include <string>

namespace tw {
namespace {

// Indexed like mConfigButtons and the take calls in readConfig: entry 0 resets, 1 and 2 open web
// pages, 3 restores, 4 lists saved games and 5 clears the cache. Reordering one means reordering
// all three.
constexpr int cConfigLabels[UIManagerTitle::cConfigNum] = {80, 78, 79, 86, 87, 81};
// Must stay equal to cConfigLabels[0], as both label the same button.
constexpr int cResetLabel = 80;
// Progress bit 1: the player has once moved on from a stage.
constexpr std::uint64_t cGameStarted = 1;

void say(std::string_view what) { engine::Log::info("[UIManagerTitle] " + std::string(what)); }

// A button that was not found reads as not pressed, so a missing child disables its own entry and
// the loop goes on.
bool isPressed(const engine::Ref<UIButtonEX>& button) { return button && button->isPressed(); }

void release(const engine::Ref<UIButtonEX>& button) {
    if (button) button->disablePress();
}

void show(const engine::Ref<UIButtonEX>& button, bool active) {
    if (button) button->setActive(active);
}

template <std::size_t N>
void show(const std::array<engine::Ref<UIButtonEX>, N>& buttons, bool active) {
    for (const engine::Ref<UIButtonEX>& button : buttons) show(button, active);
}

}  // namespace

void UIManagerTitle::describe(engine::FieldRegistrar<UIManagerTitle>& r) { r.field("pfAudio", &UIManagerTitle::pfAudio); }

void UIManagerTitle::awake() {
    engine::SceneManager& scenes = sceneObject().manager();
    mSequenceData = &SequenceData::GetInstance();
    // With a template the audio object is created when the scene has none. Without one it is only
    // looked up, and mAudio may stay null, which playSE tolerates.
    mAudio = pfAudio ? GameUtility::findOrCreate<AudioManager>(scenes, "_Audio", *pfAudio, true)
                     : GameUtility::findComponent<AudioManager>(scenes, "_Audio");
    if (!mAudio) engine::Log::warning("[UIManagerTitle] no _Audio: the title plays no sound");

    const engine::Transform& root = transform();
    mTitleLogo = std::make_unique<UIElement>(root, "TitleLogo");
    mTitleLogoEN = std::make_unique<UIElement>(root, "TitleLogoEN");
    mTap2Start = std::make_unique<UIElement>(root, "Tap2Start");
    mNotice = std::make_unique<UIElement>(root, "NOTICE");
    auto find = [&root](const std::string& path) {
        UIButtonEX* button = GameUtility::findComponent<UIButtonEX>(root, path);
        if (!button) engine::Log::error("[UIManagerTitle] no button at " + path + ": it stays dead");
        return engine::Ref<UIButtonEX>(button);
    };
    mStartButton = find("StartButton");
    mLanguageButton = find("LanguageButton");
    for (int i = 0; i < cLanguageNum; ++i) mLanguageButtons[i] = find(engine::format("Languages/Language0{0}", i));
    mConfigButton = find("ConfigButton");
    for (int i = 0; i < cConfigNum; ++i) mConfigButtons[i] = find(engine::format("Config/Config0{0}", i));
    mCancelButton = find("Config/Cancel");
}

void UIManagerTitle::start() {
    setButtonsActive(false, false);
    show(mLanguageButton, false);
    show(mConfigButton, false);
    mTap2Start->setActive(false);
    mNotice->setActive(false);
    // Showing turns one logo on and leaves the other alone, so both are hidden first.
    setLogoVisible(false);
    setLogoVisible(true);
    LocalNotifier::initialize();
    (void)startSequence(titleLoop(), "titleLoop");
}

void UIManagerTitle::setLogoVisible(bool visible) {
    if (!visible) {
        mTitleLogo->setActive(false);
        mTitleLogoEN->setActive(false);
        return;
    }
    const bool japanese = mSequenceData && mSequenceData->getLanguage() == GameLanguage::JP;
    (japanese ? mTitleLogo : mTitleLogoEN)->setActive(true);
    say(japanese ? "logo TitleLogo" : "logo TitleLogoEN");
}

void UIManagerTitle::showNotice(int messageId) {
    mNotice->setActive(true);
    mNotice->setText(UIMessages::getMessage(messageId));
    say(engine::format("notice {0}", messageId));
}

void UIManagerTitle::hideNotice() {
    mNotice->setActive(false);
    say("notice hidden");
}

// Index 0 and 1 choose a language; a higher index keeps the current one, and the steps below run
// for that. The messages have to be loaded before the reset label is read, or the button would
// keep its old text.
void UIManagerTitle::selectLanguage(int index) {
    if (index == 0) mSequenceData->setLanguage(GameLanguage::JP);
    if (index == 1) mSequenceData->setLanguage(GameLanguage::EN);
    const GameLanguage language = mSequenceData->getLanguage();
    // The two enums are converted by number, so their languages have to be numbered alike.
    UIMessages::loadMessages(static_cast<Language>(static_cast<int>(language)));
    if (mConfigButtons[0]) mConfigButtons[0]->setSubText(UIMessages::getMessage(cResetLabel));
    mSequenceData->SaveData();
    say("language " + std::string(enumName(language)));
}

// The language list goes too: the back key may close it.
void UIManagerTitle::closeConfig() {
    setButtonsActive(false, false);
    setLogoVisible(true);
    mTap2Start->setActive(true);
    show(mLanguageButton, true);
    // readConfig takes this button being visible for the top level, so from here on the back key
    // quits.
    show(mConfigButton, true);
    say("top level");
}

// Cancel belongs to the configuration window. The language list has no such button and is left by
// a choice or the back key.
void UIManagerTitle::setButtonsActive(bool languages, bool config) {
    show(mLanguageButtons, languages);
    show(mConfigButtons, config);
    show(mCancelButton, config);
}

void UIManagerTitle::playSE(SoundEffect sound) const {
    if (AudioManager* audio = mAudio.get()) audio->playSE(sound);
}

engine::Sequence UIManagerTitle::titleLoop() {
    co_await engine::wait::seconds(cIntroSeconds);
    for (int i = 0; i < cConfigNum; ++i) {
        if (mConfigButtons[i]) mConfigButtons[i]->setSubText(UIMessages::getMessage(cConfigLabels[i]));
    }
    show(mLanguageButton, true);
    show(mConfigButton, true);
    mTap2Start->setActive(true);
    say("buttons shown");
    while (readButtons()) co_await engine::wait::frame();
}

bool UIManagerTitle::readButtons() {
    if (isPressed(mStartButton)) {
        playSE(SoundEffect::Maxpower);
        (void)startSequence(startGame(), "startGame");
        return false;
    }
    // If both are pressed in one pass, the language list wins. openWindow drops both presses, so
    // the other window does not follow on the next pass.
    if (isPressed(mLanguageButton)) {
        openWindow(true);
    } else if (isPressed(mConfigButton)) {
        openWindow(false);
    }
    for (int i = 0; i < cLanguageNum; ++i) {
        if (!isPressed(mLanguageButtons[i])) continue;
        playSE(SoundEffect::Select);
        selectLanguage(i);
        show(mLanguageButtons, false);
        setLogoVisible(true);
        mTap2Start->setActive(true);
        show(mLanguageButton, true);
        show(mConfigButton, true);
        release(mLanguageButtons[i]);
        // Dropped as well, so a press it holds does not start the game on the next pass.
        release(mStartButton);
        break;
    }
    // Read even when no window is open, because the back key has to work at the top level too.
    readConfig();
    return true;
}

void UIManagerTitle::openWindow(bool languages) {
    playSE(SoundEffect::Select);
    show(mLanguageButton, false);
    show(mConfigButton, false);
    setButtonsActive(languages, !languages);
    setLogoVisible(false);
    mTap2Start->setActive(false);
    release(mLanguageButton);
    release(mConfigButton);
    say(languages ? "language list" : "configuration");
}

void UIManagerTitle::readConfig() {
    // Takes the press as it reads it, so one press runs its entry once. The chain below handles at
    // most one entry a pass, the lowest index first.
    auto take = [this](int index) {
        if (!isPressed(mConfigButtons[index])) return false;
        release(mConfigButtons[index]);
        return true;
    };
    const engine::BuildSettings& settings = engine::BuildSettings::current();
    if (take(0)) {
        playSE(SoundEffect::Maxpower);
        if (const auto& routes = SaveDataManager::mScoreData.mCurrentRoutes) routes->clear();
        mSequenceData->resetMember();
        mSequenceData->SaveData();
        say("route and team reset");
        // The reset returns to the top level; the other five entries leave the window open.
        closeConfig();
    } else if (take(1)) {
        engine::Application::openURL(settings.privacyPolicyUrl);
        say("privacy policy page");
    } else if (take(2)) {
        engine::Application::openURL(settings.legalNoticeUrl);
        say("legal notice page");
    } else if (take(3)) {
        playSE(SoundEffect::Select);
        (void)startSequence(restoreCloudSave(), "restoreCloudSave");
    } else if (take(4)) {
        playSE(SoundEffect::Select);
        (void)startSequence(openSavedGames(), "openSavedGames");
    } else if (take(5)) {
        playSE(SoundEffect::RouletteDecide);
        (void)startSequence(clearDownloadCache(), "clearDownloadCache");
    } else if (isPressed(mCancelButton) || TouchInput::IsBackKey()) {
        // The configuration button shows only at the top level; a title
        // without one must still let the player leave.
        if (!mConfigButton || mConfigButton->isActive()) {
            say("quit");
            engine::Application::quit();
            return;
        }
        release(mCancelButton);
        playSE(SoundEffect::Cancel);
        closeConfig();
    }
}

engine::Sequence UIManagerTitle::startGame() {
    engine::SceneManager& scenes = sceneObject().manager();
    // Without this progress bit the game opens with the prologue, and the stage manager's scene is
    // not loaded from here.
    if (!mSequenceData->isProgress(cGameStarted)) {
        say("start: prologue");
        StageManager::EnterPrologue(scenes);
        co_return;
    }
    (void)StageManager::LoadStageManagerScene(scenes);
    co_await engine::wait::frame();
    StageManager* stages = GameUtility::findComponent<StageManager>(scenes, StageManager::cObjectName);
    if (!stages) {
        engine::Log::error("[UIManagerTitle] the stage manager's scene has no _StageManager: the title stays");
        co_return;
    }
    const int route = stages->getLastRoute();
    say(engine::format("start: route {0} from {1}", route, StageManager::cTitle));
    stages->continueNextStage(route, StageManager::cTitle);
}

engine::Sequence UIManagerTitle::waitForSignIn() {
    // With 8 seconds allowed, a wait begun at 20.0 ends on the first check past 28.0. It does not
    // report which case ended it, so callers ask isAuthenticated themselves.
    const float deadline = engine::Time::time() + cSignInSeconds;
    co_await engine::wait::until(
        [this, deadline] { return mSequenceData->isAuthenticated() || engine::Time::time() > deadline; });
}

engine::Sequence UIManagerTitle::dismissNotice(SoundEffect sound) {
    // A press of the primary pointer closes the notice wherever it lands; the panel has no button
    // of its own here.
    co_await engine::wait::until([] { return engine::Input::primaryPointerDown(); });
    playSE(sound);
    hideNotice();
}

engine::Sequence UIManagerTitle::openSavedGames() {
    showNotice(96);
    co_await waitForSignIn();
    if (mSequenceData->isAuthenticated()) {
        // Hidden before the saved games open, so the waiting notice does not stay up with them.
        hideNotice();
        mSequenceData->ShowSelectSavedGameUI();
        say("saved games");
        co_return;
    }
    showNotice(91);
    co_await dismissNotice(SoundEffect::Cancel);
}

engine::Sequence UIManagerTitle::restoreCloudSave() {
    showNotice(96);
    co_await waitForSignIn();
    if (!mSequenceData->isAuthenticated()) {
        showNotice(95);
        co_await dismissNotice(SoundEffect::Cancel);
        co_return;
    }
    showNotice(90);
    mSequenceData->RestoreDataFromCloud();
    // Relies on RestoreDataFromCloud having set the result to cCloudRunning before it returns; a
    // result left by an earlier restore would end this wait at once.
    co_await engine::wait::until(
        [this] { return mSequenceData->getCloudSaveResult() != SequenceData::cCloudRunning; });
    // Zero counts with the positive results and shows 94. A negative one shows 95, the same notice
    // as a sign-in that did not come.
    showNotice(mSequenceData->getCloudSaveResult() >= 0 ? 94 : 95);
    co_await dismissNotice(SoundEffect::Gachaget);
}

engine::Sequence UIManagerTitle::clearDownloadCache() {
    showNotice(82);
    // clearAll does its work within one call and holds up the frame, so the notice gets a frame to
    // appear first.
    co_await engine::wait::frame();
    const engine::Status cleared = module<engine::BundlesModule>().cache().clearAll();
    if (!cleared) engine::Log::warning("[UIManagerTitle] the bundle cache was not cleared: " + cleared.error());
    hideNotice();
}

}  // namespace tw
