#pragma once

#include "engine/base/math_types.h"

// Small builders of positions and angles; every result is a new vector.
namespace tw::TransformUtility {

engine::Vector3 addOffset(engine::Vector3 v, float x, float y, float z);
engine::Vector3 replaceY(engine::Vector3 v, float y);
engine::Vector3 replaceZ(engine::Vector3 v, float z);
// Component-wise product.
engine::Vector3 multiplyEach(engine::Vector3 a, engine::Vector3 b);

}  // namespace tw::TransformUtility
