#pragma once

#include "core/based_screen.h"
#include "core/flick_direction.h"
#include "core/touch_state.h"
#include "engine/base/math_types.h"
#include "engine/scene/component.h"

namespace tw {

// Per-frame gestures of the first two touches. It does not advance itself:
// its owner calls updateInput once a frame, first thing, and everyone else
// reads. Pixels are from the lower-left corner, based units are those of
// BasedScreen; both have y up.
class TouchInput : public engine::Component {
public:
    static constexpr float cFlickThreshold = 20.0f;  // pixels, start to end

    void updateInput();

    bool isPressed() const { return pressCount == 1; }
    bool isTouched() const { return touched; }
    bool isPressing() const { return pressCount > 0; }
    bool isReleased() const { return released; }
    bool isFlicked() const { return flicked; }
    bool isFlickedMulti() const { return flicked && secondTouch; }
    bool isSecondTouch() const { return secondTouch; }
    bool getSecondTouchFlag() const { return secondTouchFlag; }
    int getPressCount() const { return pressCount; }
    FlickDirection getFlickDirec() const { return flickDirection; }
    TouchState getTouchState() const { return touchState; }
    bool isInputDisabled() const { return inputDisabled; }

    engine::Vector2 getFlickVec() const { return pressPosition - touchPosition; }
    engine::Vector2 getTouchPosition() const { return touchPosition; }
    engine::Vector2 getTouchPositionBased() const { return touchPositionBased; }
    engine::Vector2 getPressPosition() const { return pressPosition; }
    engine::Vector2 getPressPositionBased() const { return pressPositionBased; }
    engine::Vector2 getDeltaPosition() const { return deltaPosition; }
    engine::Vector2 getDeltaPositionBased() const { return deltaPositionBased; }
    engine::Vector2 getDeltaFromTouch() const { return touchPosition - pressPosition; }
    engine::Vector2 getDeltaFromTouchBased() const { return touchPositionBased - pressPositionBased; }
    engine::Vector2 get2ndPosition() const { return secondPosition; }

    int getSWHalf() const { return mScreen.widthHalf(); }
    int getSHHalf() const { return mScreen.heightHalf(); }
    float getScreenRatio() const { return mScreen.ratio(); }
    // A length in based units, in pixels.
    float getScreenRatio(float length) const { return length / mScreen.ratio(); }
    float convert2BasedHeight(float y) const;
    float convert2RealHeight(float y) const;
    engine::Vector2 screen2UIPos(engine::Vector2 p) const { return mScreen.centred(p) * mScreen.ratio(); }
    engine::Vector2 getCentered(engine::Vector2 p) const { return mScreen.centred(p); }
    engine::Vector2 getCenteredBased(engine::Vector2 p) const { return p - BasedScreen::cBasedCentre; }

    // Reads the platform, not the gesture state: true in the frame the back key went down.
    static bool IsBackKey();

    // Ignores the touch in progress until it ends.
    void disableInput();
    // Forgets the touch in progress; a finger still down starts a new touch next frame.
    void clearAll();

protected:
    void start() override;

private:
    void carryOut(TouchState result, engine::Vector2 p, int count);
    void endTouch(engine::Vector2 p);
    void forget();

    engine::Vector2 touchPosition{0.0f};
    engine::Vector2 touchPositionBased{0.0f};
    engine::Vector2 pressPosition{0.0f};
    engine::Vector2 pressPositionBased{0.0f};
    engine::Vector2 deltaPosition{0.0f};
    engine::Vector2 deltaPositionBased{0.0f};
    engine::Vector2 secondPosition{0.0f};
    TouchState touchState = TouchState::Released;
    FlickDirection flickDirection = FlickDirection::invalid;
    int pressCount = 0;
    bool touched = false;
    bool released = false;
    bool flicked = false;
    bool secondTouch = false;
    bool secondTouchFlag = false;
    bool inputDisabled = false;
    BasedScreen mScreen;
};

}  // namespace tw
