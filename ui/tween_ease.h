#pragma once

#include "engine/base/keyed_curve.h"
#include "engine/base/math_types.h"
#include "ui/ease_type.h"

namespace tw {

// The tween family's curves: the value between from and to at normalised
// time t. Only Linear clamps t; InExpo, OutExpo and InOutExpo return the end
// values exactly at and beyond their ends. SinCurve is one full period (to at
// 0.25, from at 0.5, from - (to - from) at 0.75). Random draws from the shared
// generator on every call; Noise1F is to x noise1D(from). An EaseType outside
// the table gives from. `curve` is read by Curve only.
float tweenFloat(EaseType type, float from, float to, float t, const engine::KeyedCurve& curve);

// The same with one factor for the whole vector; Random draws x, then y, then
// z; Noise1F has no vector form and gives from.
engine::Vector3 tweenVector3(EaseType type, const engine::Vector3& from, const engine::Vector3& to, float t,
                             const engine::KeyedCurve& curve);

}  // namespace tw
