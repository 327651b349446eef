/*
 * Shows, hides and reads the HUD's buttons and places its power gauge. Other code calls these
 * methods to change the layout; they keep no record of it, so the callers must know which buttons
 * are in. The second argument of playAnimation asks for the backward run, which is why showing a
 * side button passes true and showing a shot button passes false. doneAnimation with false jumps
 * straight to the forward end, where a side button is hidden. A button that was not found is
 * skipped, and the others still move.
 */
#include "ui/ui_manager_2d.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "ui/ui_button_ex.h"

#include <algorithm>
#include <string>

// The HUD's buttons and power gauge. Controller 0 of every button is its
// show and hide animation: forwards a side button slides out and a shot
// button comes in, backwards the other way round.
namespace tw {
namespace {

constexpr std::int32_t cShowHide = 0;

// Tests the log level first so that the text is not built when Info lines are off.
void logLayout(const char* layout) {
    if (engine::Log::printing(engine::LogLevel::Info)) engine::Log::info(std::string("[UIManager2D] layout ") + layout);
}

}  // namespace

// In these queries a button that was not found reads as neither pressed nor touched.
bool UIManager2D::isShootPressed() const { return mButtonShoot && mButtonShoot->isPressed(); }
bool UIManager2D::isCancelPressed() const { return mButtonCancel && mButtonCancel->isPressed(); }
bool UIManager2D::isRotatePressed() const { return mButtonRotate && mButtonRotate->isPressed(); }
bool UIManager2D::isSnapPressed() const { return mButtonSnap && mButtonSnap->isPressed(); }
bool UIManager2D::isShootTouched() const { return mButtonShoot && mButtonShoot->isTouched(); }
bool UIManager2D::isCancelTouched() const { return mButtonCancel && mButtonCancel->isTouched(); }

// Covers all eight buttons, hidden ones included, since a button can hold a press from before it
// was hidden.
void UIManager2D::disablePresses() {
    for (UIButtonEX* button : {mButtonChange.get(), mButtonRotate.get(), mButtonMove.get(), mButtonShoot.get(),
                               mButtonCancel.get(), mButtonBack.get(), mButtonMenu.get(), mButtonSnap.get()}) {
        if (button) button->disablePress();
    }
}

void UIManager2D::setShootButtons(bool visible) {
    for (UIButtonEX* button : {mButtonShoot.get(), mButtonCancel.get()}) {
        // Inverted because shot buttons come in on the forward run: visible true passes false.
        if (button) button->playAnimation(cShowHide, !visible);
    }
    engine::Log::info(std::string("[UIManager2D] shoot buttons ") + (visible ? "in" : "out"));
}

void UIManager2D::switchButtons(bool show) {
    for (UIButtonEX* button : {mButtonMove.get(), mButtonRotate.get()}) {
        if (button) button->playAnimation(cShowHide, show);
    }
    if (UIButtonEX* change = mButtonChange.get()) {
        if (mNoCharaChange) {
            // Where the character change is forbidden, the button is held at its hidden end even
            // when the other two are being shown.
            change->doneAnimation(cShowHide, false);
        } else {
            change->playAnimation(cShowHide, show);
        }
    }
    logLayout(show ? "three" : "zero");
}

// For the layout in which showButtonRotate has already brought the rotate button in. Only move and
// change are played, so the rotate animation does not run a second time.
void UIManager2D::switchButtonsToThreeFromOne() {
    if (UIButtonEX* move = mButtonMove.get()) move->playAnimation(cShowHide, true);
    if (UIButtonEX* change = mButtonChange.get()) {
        if (mNoCharaChange) {
            change->doneAnimation(cShowHide, false);
        } else {
            change->playAnimation(cShowHide, true);
        }
    }
    logLayout("three");
}

// Hides the three side buttons at once, unlike switchButtonsToZero, which slides them out. The
// shot, menu and snapshot buttons are left as they are.
void UIManager2D::hideAllButtons() {
    for (UIButtonEX* button : {mButtonChange.get(), mButtonRotate.get(), mButtonMove.get()}) {
        if (button) button->doneAnimation(cShowHide, false);
    }
    logLayout("zero");
}

void UIManager2D::hideButtonRotate() {
    if (UIButtonEX* rotate = mButtonRotate.get()) rotate->playAnimation(cShowHide, false);
    logLayout("zero");
}

// The immediate form of hideButtonRotate, with no slide to be seen.
void UIManager2D::hideButtonRotateNow() {
    if (UIButtonEX* rotate = mButtonRotate.get()) rotate->doneAnimation(cShowHide, false);
    logLayout("zero");
}

void UIManager2D::showButtonRotate() {
    if (UIButtonEX* rotate = mButtonRotate.get()) rotate->playReverseAnimation(cShowHide);
    logLayout("one");
}

void UIManager2D::setSnapButtonVisible(bool visible) {
    if (UIButtonEX* snap = mButtonSnap.get()) visible ? snap->setActive(true) : snap->setDisable();
}

void UIManager2D::setMenuButtonVisible(bool visible) {
    if (UIButtonEX* menu = mButtonMenu.get()) visible ? menu->setActive(true) : menu->setDisable();
}

// Begins a new showing of the gauge: it is emptied before it is made visible, so the last shot's
// fill is not seen. Only x is clamped. With a limit of 265, p = (300, 40) becomes (300, 140) with
// the offset and is placed at (265, 140). The limit must not be negative, as std::clamp needs its
// bounds in order.
void UIManager2D::setGaugePosition(engine::Vector2 p) {
    setPowerGauge(0.0f);
    setGaugeVisible(true);
    const engine::Vector2 q = p + mGaugeOffset;
    mGauge->setPos(std::clamp(q.x, -mGaugeLimitX, mGaugeLimitX), q.y);
}

void UIManager2D::setPowerGauge(float value) {
    // mChild is set by the findChild call in findChildren.
    if (UIElement* content = mGauge->mChild.get()) {
        content->setFillAmount(value);
    } else {
        engine::Log::error("[UIManager2D] The gauge has no \"Content\"; setPowerGauge does nothing");
    }
}

void UIManager2D::setGaugeVisible(bool visible) {
    if (visible != mGauge->isActive()) engine::Log::info(std::string("[UIManager2D] gauge ") + (visible ? "shown" : "hidden"));
    mGauge->setActive(visible);
}

// Returns at once; the flash runs on as a sequence of its own.
void UIManager2D::blinkPowerGauge() {
    [[maybe_unused]] engine::SequenceHandle flash = startSequence(seq_BlinkGauge(), "seq_BlinkGauge");
}

}  // namespace tw
