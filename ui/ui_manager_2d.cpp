/*
 * Connects the HUD to its scene objects, gives it its opening look and turns a frame's presses
 * into at most one interaction. awake looks up the World, the child objects and the panels; start
 * works on what awake found. update lets presses through only while the state is Idle and the
 * World has a ball that is past its intro. The character change and the menu leave Idle as their
 * first step and restore it on every way out, which keeps a second interaction from starting over
 * them.
 */
#include "ui/ui_manager_2d.h"

#include "ball/rumblet.h"
#include "core/game_utility_scene.h"
#include "core/touch_input.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "engine/sequence/wait.h"
#include "engine/ui/canvas.h"
#include "screens/ui_chara_select.h"
#include "screens/ui_game_menu.h"
#include "screens/ui_snapshot.h"
#include "stage/sequence_data.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager_window.h"

#include <string>

namespace tw {
namespace {

// A button that is not found is logged once here and comes back as null, so code using the button
// Refs tests them before each call.
engine::Ref<UIButtonEX> findButton(const engine::Transform& root, const char* name) {
    UIButtonEX* button = GameUtility::findChildComponent<UIButtonEX>(root, name);
    if (!button) engine::Log::error(std::string("[UIManager2D] The HUD has no button \"") + name + "\"");
    return button;
}

std::unique_ptr<ObjectHolder> holder(const engine::Transform& parent, std::string_view path) {
    return std::make_unique<ObjectHolder>(path, parent);
}

}  // namespace

UIManager2D::UIManager2D() = default;
UIManager2D::~UIManager2D() = default;

// The World is looked up first because the character select is set up with it, and mWorld may
// still be null at that point. Both panels are optional: the code that uses them tests the Ref.
void UIManager2D::awake() {
    mWorld = GameUtility::findComponent<World>(sceneObject().manager(), "_World");
    findChildren();
    mCharaSelect = getComponent<UICharaSelect>();
    if (UICharaSelect* select = mCharaSelect.get()) select->setup(mWorld.get(), transform());
    mGameMenu = GameUtility::findChildComponent<UIGameMenu>(transform(), "GameMenu");
}

// The two kinds of member differ in what their users must do. Refs can be null and are tested,
// while the wrapper objects are created here unconditionally, so later code calls them without a
// null test and relies on this having run.
void UIManager2D::findChildren() {
    const engine::Transform& root = transform();
    mButtonChange = findButton(root, "ButtonChange");
    mButtonRotate = findButton(root, "ButtonRotate");
    mButtonMove = findButton(root, "ButtonMove");
    mButtonShoot = findButton(root, "ButtonShoot");
    mButtonCancel = findButton(root, "ButtonCancel");
    mButtonBack = findButton(root, "ButtonBack");
    mButtonMenu = findButton(root, "ButtonMenu");
    mButtonSnap = findButton(root, "ButtonSnap");
    mChangeIcon = std::make_unique<UIElement>(root, "ButtonChange/Rumblet");
    mRotateBar = holder(root, "ButtonRotate/Bar");
    mRotateHighlight = holder(root, "ButtonRotate/Highlight");
    mRotateKnob = holder(root, "ButtonRotate/Button");
    mMoveArea = holder(root, "ButtonMove/Area");
    mMoveKnob = holder(root, "ButtonMove/Button");
    if (engine::Transform* arrows = root.find("MoveArrows")) mMoveArrows = &arrows->sceneObject();
    mStageClear = GameUtility::findChildComponent<UIController>(root, "StageClear");
    mGauge = std::make_unique<UIElement>(root, "Gauge");
    // Selects the part that setPowerGauge fills; it reads the result back through mChild.
    mGauge->findChild("Content");
    mGaugeFrame = std::make_unique<UIElement>(root, "Gauge/Frame");
    mLives = std::make_unique<UIElement>(root, "Lives");
    mStaminaBases = std::make_unique<UIControllerElement>(root, "Lives/StaminaBases");
    for (int slot = 0; slot < cSlotCount; ++slot) {
        // Slots 0 to 4 give the paths "Lives/Fruit00" to "Lives/Fruit04".
        mFruits[std::size_t(slot)] = std::make_unique<UIControllerElement>(root, engine::format("Lives/Fruit0{0}", slot));
    }
    mEventItems = std::make_unique<UIElement>(root, "Lives/EventItems");
    mEventItemsSubText = GameUtility::findChildComponent<UIController>(root, "Lives/EventItems/SubText");
    mFinished = std::make_unique<UIElement>(root, "Finished");
    mFinished->findChild("Hungry");
    mSkillInGame = std::make_unique<UIControllerElement>(root, "SkillInGame");
    mSkillInGame->findChild("TapIcon");
    mStageName = std::make_unique<UITextElement>(root, "StageName");
    mSkillEffectRing = std::make_unique<UIControllerElement>(root, "SkillEffectRing");
}

// Brings the HUD to its resting look: shot-mode, gauge, skill and result displays off, side
// buttons as they are laid out. It needs the wrappers findChildren creates and the stamina data,
// from which the fruit icons are filled.
void UIManager2D::start() {
    World* world = mWorld.get();
    if (world && world->isThinScreen()) {
        for (UIButtonEX* button : {mButtonRotate.get(), mButtonMove.get(), mButtonChange.get()}) {
            if (button) button->setButtonScale(cThinScreenButtonScale);
        }
        mLives->setPosY(cThinScreenLivesY);
    }
    if (UIButtonEX* back = mButtonBack.get()) back->setActive(false);
    for (ObjectHolder* hidden : {mRotateBar.get(), mRotateHighlight.get(), mMoveArea.get()}) hidden->setActive(false);
    if (engine::SceneObject* arrows = mMoveArrows.get()) arrows->setActive(false);
    for (UIElement* hidden : {mGauge.get(), mFinished.get(), static_cast<UIElement*>(mSkillInGame.get()),
                              static_cast<UIElement*>(mStageName.get()),
                              static_cast<UIElement*>(mSkillEffectRing.get()), mEventItems.get()}) {
        hidden->setActive(false);
    }
    // Recorded before anything here fills or flies the icons. A flight moves an icon with setPos,
    // so its resting place has to be kept apart from its current one.
    for (int slot = 0; slot < cSlotCount; ++slot) mFruitBasePos[std::size_t(slot)] = mFruits[std::size_t(slot)]->getPos();
    const SequenceData& data = SequenceData::GetInstance();
    adjustFruit(data.getStamina(), data.getStaminaFruitsArray());
    // Jumps to the hidden end of the animation, so the change button does not slide out in view.
    if (UIButtonEX* change = mButtonChange.get(); change && mNoCharaChange) change->doneAnimation(0, false);
    // The limit scales the half width in pixels to a height of 1136 UI units. On a 640 by 1136
    // screen it is 1136 / 1136 * (320 - 5) - 50 = 265 units either side of the centre.
    const int width = engine::Input::screenWidth();
    const int height = engine::Input::screenHeight();
    // Half the screen width in UI units, less 5 pixels and 50 units of margin.
    mGaugeLimitX = 1136.0f / float(height) * float(width / 2 - 5) - 50.0f;
}

// Must be called for each new World, as this component outlives them; the character select gets
// the same World so that both act on one ball. In a tutorial, stage 1007 forbids the character
// change and stage 1008 allows it.
void UIManager2D::rebindWorld(World& world) {
    mWorld = &world;
    if (UICharaSelect* select = mCharaSelect.get()) select->rebindWorld(world);
    if (world.isTutorialStage()) mNoCharaChange = world.getStageID() < 1008;
}

void UIManager2D::changeState(UIState state) {
    if (state != mState) engine::Log::info("[UIManager2D] state " + std::string(enumName(state)));
    mState = state;
}

// The menu lock runs down only in frames that pass both tests, so time spent in an interaction, in
// the intro or without a ball does not count towards it.
void UIManager2D::update() {
    World* world = mWorld.get();
    if (!world) return;
    const Rumblet* ball = world->getRumblet();
    if (!ball || mState != UIState::Idle || ball->isCharaState(CharaState::Intro)) return;
    if (mMenuLockTimer > 0.0f) mMenuLockTimer -= engine::Time::deltaTime();
    dispatchControls(*world, *ball);
}

// The order of the tests is the priority when several buttons are down: rotate, move, change,
// menu, snapshot. While the menu lock runs, the menu branch is skipped as a whole, so a snapshot
// press in the same frame can still get through. The back key counts as a menu press unless it has
// just cancelled a charge.
void UIManager2D::dispatchControls(World& world, const Rumblet& ball) {
    const auto pressed = [](const engine::Ref<UIButtonEX>& button) { return button && button->isPressed(); };
    if (pressed(mButtonRotate)) {
        startInteraction(world, seq_Rotate(), "seq_Rotate");
    } else if (pressed(mButtonMove)) {
        startInteraction(world, seq_Move(), "seq_Move");
    } else if (pressed(mButtonChange)) {
        startInteraction(world, seq_ChangeChara(), "seq_ChangeChara");
    } else if (mMenuLockTimer <= 0.0f && (pressed(mButtonMenu) || (TouchInput::IsBackKey() && !cancelledCharge(ball)))) {
        // A menu asked for while the ball is busy swallows the frame's snapshot press too.
        if (ball.isCharaState(CharaState::Idle)) startInteraction(world, seq_Menu(), "seq_Menu");
    } else if (pressed(mButtonSnap) && !ball.isCharaState(CharaState::Freeze)) {
        startInteraction(world, seq_Snapshot(), "seq_Snapshot");
    }
}

// The back key that has just cancelled the ball's charge is spent; it does
// not open the menu over the ball it gave back.
bool UIManager2D::cancelledCharge(const Rumblet& ball) {
    // A state time no longer than one frame means the ball left Charge just now. With frames of
    // 0.02 seconds, 0.01 counts as just cancelled and 0.05 does not.
    return ball.getLastState() == CharaState::Charge && ball.getStateTime() <= engine::Time::deltaTime();
}

void UIManager2D::startInteraction(World& world, engine::Sequence sequence, std::string_view name) {
    world.playSE(SoundEffect::Click);
    // The handle is dropped because nothing here waits for the interaction or stops it; the
    // sequence ends by itself.
    [[maybe_unused]] engine::SequenceHandle handle = startSequence(std::move(sequence), name);
}

// Asks the World each time instead of keeping a pointer, since the ball can change or go while a
// sequence is suspended.
Rumblet* UIManager2D::currentBall(std::string_view interaction) const {
    Rumblet* ball = mWorld ? mWorld->getRumblet() : nullptr;
    if (!ball) engine::Log::warning("[UIManager2D] " + std::string(interaction) + ": the ball is gone; it stops");
    return ball;
}

// Returns a reference, so the empty list is a static that outlives the call when there is no
// character select.
const std::vector<engine::Sprite>& UIManager2D::getAngleSprites() const {
    static const std::vector<engine::Sprite> cNone;
    const UICharaSelect* select = mCharaSelect.get();
    return select ? select->Angles : cNone;
}

bool UIManager2D::isCharaSelectActive() const {
    const UICharaSelect* select = mCharaSelect.get();
    return select && select->isActive();
}

// Also false when the World or its window is gone, so a wait on this ends then instead of hanging.
bool UIManager2D::isMiniWindowActive() const {
    World* world = mWorld.get();
    const UIManagerWindow* window = world ? world->getUIWindow() : nullptr;
    return window && window->isMiniActive();
}

void UIManager2D::describe(engine::FieldRegistrar<UIManager2D>& r) {
    r.field("pfSnapshot", &UIManager2D::pfSnapshot)
        .field("cFruitsSprite", &UIManager2D::cFruitsSprite)
        .field("cGaugeFrameNrm", &UIManager2D::cGaugeFrameNrm)
        .field("cGaugeFrameMax", &UIManager2D::cGaugeFrameMax);
}

}  // namespace tw
