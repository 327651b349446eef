/*
 * Turns pointer events into two polled flags and drives the button's look. A press sets mPressed
 * and a click sets touched through the listener added in awake; lateUpdate clears touched again.
 * awake must run first, since it fills the references that the setters go through, and start
 * converts the hit area from reference units to pixels. The press effects scale from baseScale,
 * and lift and enable return to it.
 */
#include "ui/ui_button_ex.h"

#include "core/based_screen.h"
#include "core/game_utility_math.h"
#include "core/game_utility_scene.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "engine/sequence/wait.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "ui/easing_functions.h"
#include "ui/ui_controller.h"

#include <cmath>
#include <numbers>

namespace tw {

using engine::Vector2;
using engine::Vector3;

void UIButtonEX::awake() {
    buttonObject = &sceneObject();
    rectTransform = getComponent<engine::RectTransform>();
    image = getComponent<engine::Image>();
    subText = GameUtility::findChildComponent<engine::TextLabel>(transform(), "SubText");
    addClickListener([this] { TaskOnClick(); });
    registerControllers();
}

// The map keeps the first controller of an id, as emplace does not overwrite. Ids 1, 2, 2, 3 leave
// 1 and 2 registered; 3 is not reached, so playing it does nothing.
void UIButtonEX::registerControllers() {
    for (UIController* controller : sceneObject().getComponents<UIController>()) {
        if (controllers.emplace(controller->ControllerID, controller).second) continue;
        engine::Log::error("[UIButtonEX] '" + sceneObject().name() + "': controller id " +
                           std::to_string(controller->ControllerID) +
                           " is used twice; the controllers from there on are not registered");
        return;
    }
}

// Dividing by reference units per pixel gives pixels: with a ratio of 2, a cRadius of 10 becomes 5
// pixels. This is done once, so later changes to cRadius or the screen size leave the hit area as
// it was.
void UIButtonEX::start() {
    BasedScreen screen;
    screen.take(engine::Input::screenWidth(), engine::Input::screenHeight());
    screenRatio = screen.ratio();
    screenCenterOffset = cCenterOffset / screenRatio;
    screenRadius = cRadius / screenRatio;
}

// A button hidden while held or in mid-bounce could otherwise come back pressed or at the wrong
// scale.
void UIButtonEX::onEnable() {
    ButtonBase::onEnable();
    mPressed = touched = false;
    applyScale(baseScale);
}

// Clearing here rather than in update lets updates of the same frame see a click that came before
// them, whatever order the components run in.
void UIButtonEX::lateUpdate() { touched = false; }

void UIButtonEX::pointerDown(const engine::PointerEvent&) {
    // The base's own press handling (selection, visual states) is not wanted.
    mPressed = true;
    if (cIsDownAsClick) {
        [[maybe_unused]] engine::SequenceHandle bounce = startSequence(playPressAnimation(), "playPressAnimation");
    } else {
        applyScale(baseScale * 1.1f);
    }
}

void UIButtonEX::pointerUp(const engine::PointerEvent&) {
    applyScale(baseScale);
    mPressed = false;
}

bool UIButtonEX::touchAreaContains(Vector2 screenPoint) const {
    const Vector3 centre3 = transform().position() + screenCenterOffset;
    const Vector2 centre{centre3.x, centre3.y};
    if (cButtonType == ButtonType::Rect) {
        // The rectangle takes full sizes, not half extents: cRadius 10 and cRatio 0.5 at a screen
        // ratio of 1 span 10 by 5 pixels around the centre.
        return GameUtility::rectFromCenter(centre, {screenRadius, screenRadius * cRatio}).contains(screenPoint);
    }
    const Vector2 d = screenPoint - centre;
    // A point exactly on the circle misses.
    return std::sqrt(d.x * d.x + d.y * d.y) < screenRadius;
}

engine::Sequence UIButtonEX::playPressAnimation() {
    float elapsed = 0.0f;
    do {
        const float t = GameUtility::ratio01(elapsed, cButtonAnimSec);
        // x swells by half a sine wave, from 1 to 1.1 at t 0.5 and back towards 1, while y eases
        // from 1.2 down towards 1. Both multiply baseScale, so a resized button bounces in
        // proportion.
        applyScale({baseScale.x * (1.0f + 0.1f * std::sin(std::numbers::pi_v<float> * t)),
                    baseScale.y * EasingFunctions::outCubic(1.2f, 1.0f, t), baseScale.z});
        // Unscaled time keeps the bounce running when game time is slowed or stopped.
        elapsed += engine::Time::unscaledDeltaTime();
        co_await engine::wait::frame();
    } while (elapsed < cButtonAnimSec);
}

// Lets a screen consume a press so that its next poll does not see it again; a click still flagged
// goes with it.
void UIButtonEX::disablePress() { mPressed = touched = false; }

void UIButtonEX::setActive(bool active) {
    if (engine::SceneObject* object = buttonObject.get()) object->setActive(active);
}

bool UIButtonEX::isActive() const {
    const engine::SceneObject* object = buttonObject.get();
    return object && object->activeSelf();
}

void UIButtonEX::setDisable() {
    setActive(false);
    mPressed = touched = false;
}

void UIButtonEX::setSubText(std::string_view text) {
    if (engine::TextLabel* label = subText.get()) {
        label->setText(std::string(text));
    } else {
        engine::Log::error("[UIButtonEX] '" + sceneObject().name() + "' has no \"SubText\" label");
    }
}

// The icon has no default: until this finds an image at childPath, the icon setters do nothing.
void UIButtonEX::setupIcon(std::string_view childPath) {
    iconImage = GameUtility::findChildComponent<engine::Image>(transform(), childPath);
}

void UIButtonEX::setIconSprite(const engine::Sprite& sprite) {
    if (engine::Image* icon = iconImage.get()) icon->setSprite(sprite);
}

void UIButtonEX::setIconVisible(bool visible) {
    if (engine::Image* icon = iconImage.get()) icon->setEnabled(visible);
}

void UIButtonEX::snapIcon() {
    if (engine::Image* icon = iconImage.get()) icon->setNativeSize();
}

void UIButtonEX::setSprite(const engine::Sprite& sprite) {
    if (engine::Image* own = image.get()) own->setSprite(sprite);
}

void UIButtonEX::setColor(const engine::Color& color) {
    if (engine::Image* own = image.get()) own->setColor(color);
}

void UIButtonEX::snap() {
    if (engine::Image* own = image.get()) own->setNativeSize();
}

void UIButtonEX::setPos(Vector2 position) {
    if (engine::RectTransform* rect = rectTransform.get()) rect->setAnchoredPosition(position);
}

// setPosX and setPosY read the other axis back first, so it is kept. Without a rect transform
// getPos gives zero and setPos does nothing.
void UIButtonEX::setPosX(float x) { setPos({x, getPos().y}); }

void UIButtonEX::setPosY(float y) { setPos({getPos().x, y}); }

Vector2 UIButtonEX::getPos() const {
    const engine::RectTransform* rect = rectTransform.get();
    return rect ? rect->anchoredPosition() : Vector2(0.0f);
}

void UIButtonEX::setSize(Vector2 size) {
    if (engine::RectTransform* rect = rectTransform.get()) rect->setSizeDelta(size);
}

void UIButtonEX::setRot(float degrees) {
    if (engine::RectTransform* rect = rectTransform.get()) rect->setRotationZ(degrees);
}

void UIButtonEX::setScale(Vector2 scale) { applyScale({scale.x, scale.y, 0.0f}); }

// Changes the base itself, so later effects follow it: after setButtonScale(2) a button that
// enlarges while held is drawn at 2.2.
void UIButtonEX::setButtonScale(float scale) {
    baseScale = Vector3(scale);
    applyScale(baseScale);
}

void UIButtonEX::applyScale(Vector3 scale) {
    if (engine::RectTransform* rect = rectTransform.get()) rect->setLocalScale(scale);
}

void UIButtonEX::playAnimation(std::int32_t id, bool reverse) {
    if (UIController* controller = getController(id)) controller->resetAndPlay(reverse);
}

void UIButtonEX::playReverseAnimation(std::int32_t id) {
    if (UIController* controller = getController(id)) controller->playReverse();
}

void UIButtonEX::doneAnimation(std::int32_t id, bool reverse) {
    if (UIController* controller = getController(id)) controller->done(reverse);
}

void UIButtonEX::resetAnimation(std::int32_t id) {
    if (UIController* controller = getController(id)) controller->reset(false, false);
}

// Null both for an unregistered id and for a controller that is gone, so the animation calls above
// quietly do nothing in either case.
UIController* UIButtonEX::getController(std::int32_t id) const {
    const auto found = controllers.find(id);
    return found == controllers.end() ? nullptr : found->second.get();
}

void UIButtonEX::describe(engine::FieldRegistrar<UIButtonEX>& r) {
    // The address of an inherited member has a base-class pointer type; the cast makes it a
    // UIButtonEX member pointer like the others.
    r.field("mInteractable", static_cast<bool UIButtonEX::*>(&UIButtonEX::mInteractable))
        .field("cButtonType", &UIButtonEX::cButtonType)
        .field("cCenterOffset", &UIButtonEX::cCenterOffset)
        .field("cRadius", &UIButtonEX::cRadius)
        .field("cRatio", &UIButtonEX::cRatio)
        .field("cIsDownAsClick", &UIButtonEX::cIsDownAsClick);
}

}  // namespace tw
