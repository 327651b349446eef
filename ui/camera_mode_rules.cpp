/*
 * Steps the slider, stick, zoom and pan from values the caller passes in and keeps. A pan step
 * from dragStep or glideStep is what panBy turns by the heading and adds to the offset. PanHeight
 * alone stores anything, set once at construction.
 */
#include "ui/camera_mode_rules.h"

#include "engine/base/quaternion_math.h"

#include <algorithm>
#include <cmath>

namespace tw::CameraModeRules {

float sliderX(float uiX) { return std::clamp(uiX, -cSliderHalfWidth, cSliderHalfWidth); }

float sliderYawChange(float knobX, float dt) { return knobX / cSliderHalfWidth * -cSliderSpeed * dt; }

Stick stickStep(engine::Vector2 fingerOffset, float speed) {
    const float lengthSq = fingerOffset.x * fingerOffset.x + fingerOffset.y * fingerOffset.y;
    if (lengthSq <= cStickRadius * cStickRadius) return {fingerOffset, cStickSpeedMin};
    const engine::Vector2 rim = fingerOffset * (cStickRadius / std::sqrt(lengthSq));
    // The last gain can pass cStickSpeedMax by less than one gain; from there the speed holds
    // until the finger returns inside the rim.
    return {rim, speed < cStickSpeedMax ? speed + cStickSpeedGain : speed};
}

float pinchZoom(float zoom, float distance, float previous, float screenRatio) {
    return std::clamp(zoom + (distance - previous) * screenRatio / -cPinchUnitsPerZoom, cZoomMin, cZoomMax);
}

engine::Vector2 dragStep(engine::Vector2 fingerDeltaUI) { return -fingerDeltaUI * cDragScale; }

engine::Vector2 glideStep(engine::Vector2 lastStep) { return lastStep * cGlideDecay; }

engine::Vector3 panBy(engine::Vector3 offset, float yawDegrees, engine::Vector2 step) {
    const engine::Quaternion heading = engine::euler(0.0f, yawDegrees, 0.0f);
    return offset + engine::rotate(heading, engine::Vector3(step.x, 0.0f, step.y));
}

PanHeight::PanHeight(engine::Vector3 ball, bool hasStar, engine::Vector3 star) : mBall(ball), mAim(hasStar ? star : ball) {
    // A ball at y 4 and a star at y 0 give an aim at y 1.
    if (mAim.y < ball.y) mAim.y += (ball.y - mAim.y) * 0.25f;
    mToAim = mAim - ball;
    mToAimSq = mToAim.x * mToAim.x + mToAim.y * mToAim.y + mToAim.z * mToAim.z;
    mFollowsStar = hasStar && mToAimSq >= cMinLineSq;
}

float PanHeight::height(engine::Vector3 pan) const {
    if (!mFollowsStar) return pan.y;
    // Projects the pan onto the line: 0 is the ball, 1 the aim. mFollowsStar has ruled out a zero
    // divisor.
    const float t = (mToAim.x * pan.x + mToAim.y * pan.y + mToAim.z * pan.z) / mToAimSq;
    if (t < 0.0f) return 0.0f;
    if (t > 1.0f) return mToAim.y;
    return ((1.0f - t) * mBall.y + t * mAim.y) - mBall.y;
}

}  // namespace tw::CameraModeRules
