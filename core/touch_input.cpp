/*
 * Turns the platform's raw touches into one tracked gesture. Each frame updateInput picks a
 * TouchState from the previous state and the first touch's phase, carryOut applies it to the
 * fields, and the based-unit copies are derived last. touchPosition stays at the point of contact
 * while pressPosition follows the finger, so their difference spans the whole gesture and
 * deltaPosition only its latest step. A gesture is one Touch, zero or more Press frames and one
 * Up, followed by Released or a new Touch.
 */
#include "core/touch_input.h"

#include "engine/input/input.h"

#include <cmath>

namespace tw {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

void TouchInput::start() { mScreen.take(Input::screenWidth(), Input::screenHeight()); }

void TouchInput::updateInput() {
    // A screen without area at start keeps the defaults until a real size turns up.
    if (!mScreen.known()) mScreen.take(Input::screenWidth(), Input::screenHeight());

    const int count = Input::touchCount();
    // touchState still holds the previous frame's result here, as it is not overwritten until the
    // end of this method.
    const bool held = touchState == TouchState::Touch || touchState == TouchState::Press;
    if (count >= 2) secondPosition = Input::touch(1).position;

    // This is the answer when no usable first touch is found: a held gesture gets a single Up
    // frame, and after that it is Released.
    TouchState result = held ? TouchState::Up : TouchState::Released;
    // A touch that vanishes without an ended phase ends where it last was:
    // taking (0, 0) would turn it into a flick towards the corner.
    Vector2 p = pressPosition;
    if (count > 0) {
        const engine::Touch& first = Input::touch(0);
        p = first.position;
        const bool began = first.phase == TouchPhase::Began;
        const bool continuing = first.phase == TouchPhase::Moved || first.phase == TouchPhase::Stationary;
        // A finger already down counts as a new Touch when nothing is held, which is how a gesture
        // restarts after clearAll. While input is disabled only a Began phase qualifies.
        if (began || (continuing && !inputDisabled)) result = held ? TouchState::Press : TouchState::Touch;
    }

    // Disabling ends with the next new contact, not with the lift: moved and ended frames of the
    // old finger are forced to Released, then a Began gives Touch and clears the flag.
    if (inputDisabled) {
        if (result == TouchState::Touch) {
            inputDisabled = false;
        } else {
            result = TouchState::Released;
        }
    }
    carryOut(result, p, count);

    touchPositionBased = mScreen.toBased(touchPosition);
    pressPositionBased = mScreen.toBased(pressPosition);
    // A difference has no origin, so it is scaled without the shift to the based centre that
    // positions get.
    deltaPositionBased = deltaPosition * mScreen.ratio();
    touchState = result;
}

void TouchInput::carryOut(TouchState result, Vector2 p, int count) {
    switch (result) {
        case TouchState::Touch:
            pressCount = 1;
            touchPosition = pressPosition = p;
            deltaPosition = Vector2(0.0f);
            touched = true;
            released = flicked = secondTouch = false;
            flickDirection = FlickDirection::invalid;
            break;
        case TouchState::Press:
            touched = released = flicked = false;
            ++pressCount;
            deltaPosition = p - pressPosition;
            pressPosition = p;
            secondTouch = count > 1;
            // Unlike secondTouch, this flag sticks when the second finger lifts, and lasts until a
            // Released frame or forget.
            if (count >= 2) secondTouchFlag = true;
            break;
        case TouchState::Up:
            endTouch(p);
            break;
        case TouchState::Released:
            pressCount = 0;
            // flickDirection is left alone, so the last flick's direction stays readable until the
            // next Touch or forget.
            touched = released = flicked = secondTouch = secondTouchFlag = false;
            break;
    }
}

void TouchInput::endTouch(Vector2 p) {
    pressCount = 0;
    touched = false;
    released = true;
    deltaPosition = p - pressPosition;
    pressPosition = p;
    const Vector2 v = pressPosition - touchPosition;
    const float squared = v.x * v.x + v.y * v.y;
    // Squares are compared to avoid a root. From (100, 100) to (115, 116) gives 225 + 256 = 481,
    // above 400, so it is a flick; a move of exactly 20 pixels is not.
    flicked = squared > cFlickThreshold * cFlickThreshold;
    if (!flicked) return;
    const float ax = std::fabs(v.x);
    const float ay = std::fabs(v.y);
    // The longer axis decides and a tie counts as vertical, so (15, 16) is top.
    if (ax > ay) {
        flickDirection = v.x > 0.0f ? FlickDirection::right : FlickDirection::left;
    } else {
        flickDirection = v.y > 0.0f ? FlickDirection::top : FlickDirection::bottom;
    }
}

float TouchInput::convert2BasedHeight(float y) const {
    return mScreen.ratio() * (y - float(mScreen.heightHalf())) + BasedScreen::cBasedCentre.y;
}

// Inverse of convert2BasedHeight; it divides by the ratio, which must not be zero.
float TouchInput::convert2RealHeight(float y) const {
    return (y - BasedScreen::cBasedCentre.y) / mScreen.ratio() + float(mScreen.heightHalf());
}

bool TouchInput::IsBackKey() { return Input::backKeyDown(); }

void TouchInput::disableInput() {
    forget();
    inputDisabled = true;
}

void TouchInput::clearAll() { forget(); }

// With the state back at Released the next frame sees nothing held, so a forgotten gesture reports
// neither a release nor a flick. Positions and inputDisabled keep their values.
void TouchInput::forget() {
    secondTouchFlag = false;
    touchState = TouchState::Released;
    flickDirection = FlickDirection::invalid;
    pressCount = 0;
    touched = released = flicked = secondTouch = false;
}

}  // namespace tw
