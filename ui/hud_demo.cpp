#include "ui/hud_demo.h"

#include "ball/rumblet.h"
#include "core/game_utility_scene.h"
#include "core/world.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/sequence/wait.h"
#include "screens/ui_messages.h"
#include "ui/ui_manager_2d.h"

#include <array>

namespace tw {
namespace {

engine::Sequence frames(int count) {
    for (int i = 0; i < count; ++i) co_await engine::wait::frame();
}

}  // namespace

void HudDemo::awake() {
    // Nothing before the title screen loads the texts yet.
    if (!UIMessages::isLoaded()) UIMessages::load(Language::EN);
}

void HudDemo::start() {
    mWorld = GameUtility::findComponent<World>(sceneObject().manager(), "_World");
    [[maybe_unused]] engine::SequenceHandle run = startSequence(play(), "play");
}

void HudDemo::charge(UIManager2D& hud, Rumblet& ball, float power, bool report) {
    const engine::Vector3 p = ball.transform().position();
    hud.setGaugePosition({p.x, p.y});
    hud.setPowerGauge(power);
    if (!report) return;
    const engine::Vector2 at = hud.getGaugePosition();
    engine::Log::info(engine::format("[HudDemo] gauge at ({0}, {1}) filled {2}", at.x, at.y, power));
}

// Frame numbers in the comments are those of assets/scripts/hud_demo.txt.
engine::Sequence HudDemo::play() {
    World* world = mWorld.get();
    if (!world) {
        engine::Log::error("[HudDemo] The scene needs \"_World\" with its HUD and ball");
        co_return;
    }
    // The hub's start of the stage swaps the ball for the last played member
    // and puts it in: the timeline begins on what the start left.
    co_await engine::wait::until([world] {
        const Rumblet* ball = world->getRumblet();
        return ball && ball->getCharaState() != CharaState::Invalid;
    });
    UIManager2D* hud = world->getUI2D();
    Rumblet* ball = world->getRumblet();
    if (!hud || !ball) {
        engine::Log::error("[HudDemo] The scene needs \"_World\" with its HUD and ball");
        co_return;
    }
    const std::array<FruitKind, 5> fruits{FruitKind::Apple, FruitKind::Apple, FruitKind::Pear, FruitKind::Invalid,
                                          FruitKind::Invalid};
    hud->adjustFruit(3, fruits);
    ball->setCharaState(CharaState::Intro);
    hud->showStageName(StageTheme::CityOfBeginning, world->getStageID());
    co_await frames(29);  // a tap on rotate during the intro (frame 20) is ignored
    hud->hideStageName();
    ball->setCharaState(CharaState::Idle);
    hud->switchButtonsToThree();
    co_await frames(30);  // rotate is tapped at frame 50, once the buttons are in

    ball->setCharaState(CharaState::Aim);
    hud->switchButtonsToZero();
    co_await frames(10);
    ball->setCharaState(CharaState::Charge);
    hud->setShootButtons(true);
    for (int frame = 0; frame <= 30; ++frame) {
        // The gauge starts beside the ball and is pulled to the screen's right edge.
        ball->transform().setPosition({-100.0f + 20.0f * float(frame), -200.0f, 0.0f});
        const float power = float(frame) / 30.0f;
        charge(*hud, *ball, power, frame % 10 == 0);
        co_await engine::wait::frame();
    }
    hud->blinkPowerGauge();
    hud->setGaugeVisible(false);
    ball->setCharaState(CharaState::Shoot);
    hud->hideAllButtons();
    hud->showButtonRotate();
    co_await frames(12);
    hud->hideShootButtons();
    hud->addNewFruit(3, FruitKind::Banana, {120.0f, 300.0f, 0.0f});
    co_await frames(60);
    hud->showSkillInGame(SkillID::Dash, SkillType::Onetime);
    co_await frames(30);
    hud->hideSkillInGame();
    ball->setCharaState(CharaState::Idle);
    hud->switchButtonsToThreeFromOne();
    // The menu is tapped at 200, while the ball still rolls, and at 220; the
    // back key at 240 falls in the menu's lock; the snapshot is tapped at 260.
    co_await frames(90);

    hud->removeFruit(3);
    ball->setCharaState(CharaState::Freeze);
    hud->hideButtonRotateNow();
    hud->playStageClear();
    co_await frames(30);  // a snapshot tap while frozen (frame 300) is ignored
    hud->playGameOver(true);
}

}  // namespace tw
