#pragma once

#include "engine/base/math_types.h"

// The arithmetic of the camera modes: the rotate slider, and the move
// mode's stick, pinch, drag and the height of its panned point. UI units,
// degrees, seconds; float32 as the HUD computes it.
namespace tw::CameraModeRules {

constexpr float cSliderHalfWidth = 218.0f;  // UI units either side of the button
constexpr float cSliderSpeed = 120.0f;      // degrees per second at full deflection
constexpr float cStickRadius = 35.0f;       // UI units
constexpr float cStickSpeedMin = 0.3f;
constexpr float cStickSpeedMax = 0.6f;
constexpr float cStickSpeedGain = 0.004f;   // per frame at the rim
constexpr float cMoveStartZoom = 1.64f;
constexpr float cZoomMin = 0.5f;
constexpr float cZoomMax = 4.0f;
constexpr float cPinchUnitsPerZoom = 160.0f;
constexpr float cDragScale = 0.033f;
constexpr float cGlideDecay = 0.92f;

// The knob's x for a finger at uiX from the screen centre.
float sliderX(float uiX);
// The change of the target yaw over dt: right of centre turns negatively.
float sliderYawChange(float knobX, float dt);

struct Stick {
    engine::Vector2 offset;  // the knob, within the rim
    float speed;             // the speed factor after this frame
};
// The finger's offset from the move button and the speed factor so far.
Stick stickStep(engine::Vector2 fingerOffset, float speed);

// The zoom after the fingers went from `previous` to `distance` pixels apart.
float pinchZoom(float zoom, float distance, float previous, float screenRatio);

// The pan of a frame with the finger down (the view follows it), or of one
// gliding on after it lifted.
engine::Vector2 dragStep(engine::Vector2 fingerDeltaUI);
engine::Vector2 glideStep(engine::Vector2 lastStep);
// The pan laid flat and turned by the camera's heading.
engine::Vector3 panBy(engine::Vector3 offset, float yawDegrees, engine::Vector2 step);

// Where the panned point's height comes from: the line from the ball to the
// star (lifted toward the ball when it lies below), or nothing.
class PanHeight {
public:
    // A star at the ball has no line to follow; it counts as none.
    static constexpr float cMinLineSq = 1e-6f;

    PanHeight(engine::Vector3 ball, bool hasStar, engine::Vector3 star);
    bool followsStar() const { return mFollowsStar; }
    engine::Vector3 aimPoint() const { return mAim; }
    float height(engine::Vector3 pan) const;

private:
    engine::Vector3 mBall;
    engine::Vector3 mAim;
    engine::Vector3 mToAim;
    float mToAimSq;
    bool mFollowsStar;
};

}  // namespace tw::CameraModeRules
