/*
 * Runs a scripted tour of the menus as a chain of sequences: start finds the world and the menu
 * and launches play, which awaits the menu, the rescue offer and the member levels in turn. The
 * sequences share the two references set in start. Either can become empty while a sequence is
 * suspended, so they are tested again after the waits. A screen whose parts are missing is skipped
 * and the next one still gets its turn.
 */
#include "screens/menu_demo.h"

#include "ball/chara_record.h"
#include "ball/rumblet.h"
#include "core/game_utility_scene.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/sequence/wait.h"
#include "screens/local_notifier.h"
#include "screens/ui_game_menu.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"
#include "ui/ui_manager_2d.h"
#include "ui/ui_manager_window.h"

#include <string>

namespace tw {
namespace {

constexpr float cStartWait = 1.5f;  // seconds: the stage's name banner goes first
constexpr float cPause = 0.5f;      // seconds between two screens, the one before closed
constexpr int cTitle = 0;
constexpr int cBonusReminder = 10120;
constexpr int cTreeReminder = 10121;
// Answer number that leads to the second menu; counted from 0, it is the place of 6010 in the
// first list.
constexpr int cOptions = 3;

}  // namespace

void MenuDemo::start() {
    mWorld = GameUtility::findComponent<World>(sceneObject().manager(), "_World");
    const UIManager2D* hud = mWorld ? mWorld->getUI2D() : nullptr;
    if (hud) mMenu = GameUtility::findComponent<UIGameMenu>(hud->transform(), "GameMenu");
    if (!mMenu) engine::Log::warning("[MenuDemo] no World with a GameMenu under its HUD");
    (void)startSequence(play(), "play");
}

engine::Sequence MenuDemo::play() {
    co_await engine::wait::seconds(cStartWait);
    if (!mWorld) co_return;
    // The ball stays frozen for the rest of the tour, as no later step here releases it.
    if (Rumblet* ball = mWorld->getRumblet()) ball->setFreeze(true);
    // Has to come before the two reminders, which are dropped while there is no sender. Their
    // delays are in seconds: 3600 is one hour, 10800 three.
    LocalNotifier::initialize();
    LocalNotifier::scheduleNotification(3600, UIMessages::getMessage(cBonusReminder), UIMessages::getMessage(cTitle));
    LocalNotifier::scheduleNotification(10800, UIMessages::getMessage(cTreeReminder), UIMessages::getMessage(cTitle));
    co_await askMenu();
    co_await engine::wait::seconds(cPause);
    co_await offerRescue();
    co_await engine::wait::seconds(cPause);
    co_await showMemberLevels();
    engine::Log::info("[MenuDemo] done");
}

// The stage menu as the HUD opens it; its options replace it while shown.
engine::Sequence MenuDemo::askMenu() {
    // The raw pointer serves only up to the first wait; after that the code goes through mMenu,
    // which reads as null once the menu is destroyed.
    UIGameMenu* menu = mMenu.get();
    if (!menu) co_return;
    menu->openMenu({6000, 6001, 6002, 6010, 6052, 6003});
    menu->blinkMenuItems();
    menu->setBell(1, 3);
    // A negative number means no answer yet. A destroyed menu also ends the wait, so the line
    // below has to tell that case from a real answer.
    co_await engine::wait::until([this] { return !mMenu || (mMenu->isActive() && mMenu->getLastAnswerNum() >= 0); });
    if (!mMenu) co_return;
    if (mMenu->getLastAnswerNum() == cOptions) {
        mMenu->openMenu({6011, 6012, 6013, 6014, 6015, 6016});
        mMenu->blinkMenuItems();
        mMenu->changeMenuMessage(0, UIMessages::getMessage(6011) + ":ON");
        co_await engine::wait::until(
            [this] { return !mMenu || (mMenu->isActive() && mMenu->getLastAnswerNum() >= 0); });
        if (!mMenu) co_return;
    }
    mMenu->closeMenu(true);
}

engine::Sequence MenuDemo::offerRescue() {
    UIManagerWindow* window = mWorld ? mWorld->getUIWindow() : nullptr;
    if (!window) co_return;
    window->invokeHowHelp(true);
    // The world is tested before its window on each poll, so a world that goes away while the
    // question is up ends the wait instead of being dereferenced.
    co_await engine::wait::whilst([this] { return mWorld && mWorld->getUIWindow()->isHowHelpActive(); });
    // Any answer but 0 ends the offer without the roulette.
    if (!mWorld || mWorld->getUIWindow()->getHowAnswerNum() != 0) co_return;
    mWorld->getUIWindow()->invokeRoulette();
    co_await engine::wait::whilst([this] { return mWorld && mWorld->getUIWindow()->isRouletteActive(); });
}

// What a clear leaves in the first two records: a level-up late in the
// count, and a gain within a level.
engine::Sequence MenuDemo::showMemberLevels() {
    SequenceData* progress = mWorld ? mWorld->getSequenceData() : nullptr;
    UIManagerWindow* window = mWorld ? mWorld->getUIWindow() : nullptr;
    if (!progress || !window) co_return;
    struct Gain {
        int level;
        int prevExp;
        int exp;
    };
    constexpr Gain cGains[] = {{3, 9500, 450}, {2, 2000, 2500}};
    for (int slot = 0; slot < 2; ++slot) {
        // A slot without a member is passed over, and the level window still opens.
        if (CharaRecord* member = progress->getMember(slot)) {
            member->level = cGains[slot].level;
            member->prevExp = cGains[slot].prevExp;
            member->exp = cGains[slot].exp;
        }
    }
    window->invokeMemberLevel(mWorld.get());
    co_await engine::wait::whilst([this] { return mWorld && mWorld->getUIWindow()->isMemberLevelActive(); });
}

}  // namespace tw
