#pragma once

#include "ball/fruit_kind.h"
#include "ball/skill_id.h"
#include "ball/skill_type.h"
#include "core/world.h"
#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/sequence/sequence.h"
#include "engine/ui/sprite.h"
#include "screens/object_holder.h"
#include "screens/ui_controller_element.h"
#include "screens/ui_element.h"
#include "screens/ui_text_element.h"
#include "stage/stage_theme.h"
#include "ui/camera_mode_rules.h"
#include "ui/ui_state.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

namespace tw {

class RumbletCam;
class TouchInput;
class UIButtonEX;
class UICharaSelect;
class UIController;
class UIGameMenu;
class UISnapshot;

// The stage and home HUD on the persistent "UIRoot2D": the side, shot, menu
// and snapshot buttons, the power gauge, the lives and status displays, and
// the UI state that keeps two interactions from running at once. Each frame
// it starts at most one interaction, a sequence on itself. It outlives the
// World of each scene; while none is bound, everything needing it is quiet.
class UIManager2D : public engine::Component {
public:
    static constexpr int cSlotCount = 5;
    static constexpr float cThinScreenButtonScale = 0.8f;
    static constexpr float cThinScreenLivesY = -108.0f;
    static constexpr float cRotateBarHalfWidth = CameraModeRules::cSliderHalfWidth;
    static constexpr float cRotateSlideSpeed = CameraModeRules::cSliderSpeed;
    static constexpr float cMoveStickRadius = CameraModeRules::cStickRadius;
    static constexpr float cMoveSpeedMin = CameraModeRules::cStickSpeedMin;

    static void describe(engine::FieldRegistrar<UIManager2D>& r);

    const engine::Template* pfSnapshot = nullptr;
    std::vector<engine::Sprite> cFruitsSprite = std::vector<engine::Sprite>(std::size_t(FruitKind::Max));
    engine::Sprite cGaugeFrameNrm;
    engine::Sprite cGaugeFrameMax;

    UIManager2D();
    ~UIManager2D() override;

    // Controls and state.
    void rebindWorld(World& world);
    World* getWorld() const { return mWorld.get(); }
    void changeState(UIState state);
    bool isState(UIState state) const { return mState == state; }
    UIState getState() const { return mState; }
    void setForbiddenMenuOpen() { mMenuLockTimer = 1.0f; }
    // Takes the presses its buttons hold, so that a finger put down while
    // something else held the HUD starts nothing once the HUD is back.
    void disablePresses();
    bool isShootPressed() const;
    bool isCancelPressed() const;
    bool isRotatePressed() const;
    bool isSnapPressed() const;
    bool isShootTouched() const;
    bool isCancelTouched() const;
    void setShootButtons(bool visible);
    void hideShootButtons() { setShootButtons(false); }
    void switchButtonsToThree() { switchButtons(true); }
    void switchButtonsToZero() { switchButtons(false); }
    void switchButtonsToThreeFromOne();
    void hideAllButtons();
    void hideButtonRotate();
    void hideButtonRotateNow();
    void showButtonRotate();
    void setSnapButtonVisible(bool visible);
    void setMenuButtonVisible(bool visible);
    bool noCharaChange() const { return mNoCharaChange; }
    float getMoveSpeed() const { return mMoveSpeed; }

    // The power gauge; p in UI units from the ball's world position.
    void setGaugePosition(engine::Vector2 p);
    void setPowerGauge(float value);
    void setGaugeVisible(bool visible);
    void blinkPowerGauge();
    float getGaugeLimitX() const { return mGaugeLimitX; }
    engine::Vector2 getGaugePosition() const { return mGauge->getPosition(); }

    UICharaSelect* getCharaSelect() const { return mCharaSelect.get(); }
    const std::vector<engine::Sprite>& getAngleSprites() const;
    bool isCharaSelectActive() const;
    bool isMiniWindowActive() const;

    // Lives, fruit and status displays.
    void adjustFruit(int count, std::span<const FruitKind> kinds);
    void layoutFruits(int count);
    // `from`: screen pixels relative to the screen centre.
    void addNewFruit(int slot, FruitKind kind, engine::Vector3 from);
    void removeFruit(int slot);
    void setEventItemNum(int n);
    void setEventItemVisible(bool visible);
    void setLivesVisible(bool visible);
    void showStageName(StageTheme theme, int stageNumber);
    void hideStageName();
    void showSkillInGame(SkillID skill, SkillType timing);
    void hideSkillInGame();
    void showSkillEffect(engine::Vector2 p);
    void playGameOver(bool hungry);
    void resetGameOver();
    void resetFinished();
    void playStageClear();
    void adjustRumbletButton();

    // The interactions the update starts, and the two HUD effects.
    engine::Sequence seq_Rotate();
    engine::Sequence seq_Move();
    engine::Sequence seq_ChangeChara();
    engine::Sequence seq_Menu();
    engine::Sequence seq_Snapshot();
    engine::Sequence seq_GiveUp();
    // Turns the camera while the rotate button is held.
    engine::Sequence seq_RotateCamera(RumbletCam& camera);
    engine::Sequence seq_BlinkGauge();
    engine::Sequence seq_FruitFly(UIControllerElement& icon, engine::Vector3 start, engine::Vector3 target);

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void findChildren();
    void switchButtons(bool show);
    // Starts the interaction if a control asks for one.
    void dispatchControls(World& world, const Rumblet& ball);
    void startInteraction(World& world, engine::Sequence sequence, std::string_view name);
    static bool cancelledCharge(const Rumblet& ball);
    struct MenuRun;
    struct MoveRun;
    // The game menu's pages; each returns when the menu is to close.
    engine::Sequence menuMain(MenuRun& run);
    engine::Sequence menuStreaming(MenuRun& run, bool& backToMain);
    engine::Sequence menuSettings(MenuRun& run, bool& backToMain);
    void closeMenu(const MenuRun& run);
    bool menuAlive(const MenuRun& run) const;
    void openPage(std::string_view what, const std::string& url);
    // The move mode's frame: the leave check, the stick, the slider or a touch.
    engine::Sequence moveStick(MoveRun& run);
    engine::Sequence moveSlider(MoveRun& run);
    void moveTouch(MoveRun& run);
    void leaveMove(MoveRun& run);
    void blinkMoveArrows();
    // The ball the World holds now; null, with a line naming the interaction
    // that stops, once it is gone.
    Rumblet* currentBall(std::string_view interaction) const;
    // The slot's element, or nullptr with a log line for a slot outside 0..4.
    UIControllerElement* fruitSlot(int slot, std::string_view operation);
    // The kind's sprite, or nullptr with a log line for a kind without one.
    const engine::Sprite* fruitSprite(FruitKind kind, std::string_view operation) const;
    // False, with a log line naming the child, when it was not found.

    engine::Ref<World> mWorld;
    engine::Ref<UIButtonEX> mButtonChange;
    engine::Ref<UIButtonEX> mButtonRotate;
    engine::Ref<UIButtonEX> mButtonMove;
    engine::Ref<UIButtonEX> mButtonShoot;
    engine::Ref<UIButtonEX> mButtonCancel;
    engine::Ref<UIButtonEX> mButtonBack;
    engine::Ref<UIButtonEX> mButtonMenu;
    engine::Ref<UIButtonEX> mButtonSnap;
    std::unique_ptr<UIElement> mChangeIcon;
    std::unique_ptr<ObjectHolder> mRotateBar;
    std::unique_ptr<ObjectHolder> mRotateHighlight;
    std::unique_ptr<ObjectHolder> mRotateKnob;
    std::unique_ptr<ObjectHolder> mMoveArea;
    std::unique_ptr<ObjectHolder> mMoveKnob;
    engine::Ref<engine::SceneObject> mMoveArrows;
    engine::Ref<UIController> mStageClear;
    std::unique_ptr<UIElement> mGauge;
    std::unique_ptr<UIElement> mGaugeFrame;
    std::unique_ptr<UIElement> mLives;
    std::unique_ptr<UIControllerElement> mStaminaBases;
    std::array<std::unique_ptr<UIControllerElement>, cSlotCount> mFruits;
    std::unique_ptr<UIElement> mEventItems;
    engine::Ref<UIController> mEventItemsSubText;
    std::unique_ptr<UIElement> mFinished;
    std::unique_ptr<UIControllerElement> mSkillInGame;
    std::unique_ptr<UITextElement> mStageName;
    std::unique_ptr<UIControllerElement> mSkillEffectRing;
    engine::Ref<UICharaSelect> mCharaSelect;
    engine::Ref<UIGameMenu> mGameMenu;
    engine::Ref<UISnapshot> mSnapshot;

    UIState mState = UIState::Idle;
    float mMenuLockTimer = 0.0f;  // seconds; the menu stays shut while above 0
    bool mNoCharaChange = false;
    float mGaugeLimitX = 315.0f;                  // UI units either side of the centre
    engine::Vector2 mGaugeOffset{0.0f, 100.0f};   // UI units above the ball
    std::array<engine::Vector3, cSlotCount> mFruitBasePos{};
    float mMoveSpeed = 0.3f;
};

}  // namespace tw
