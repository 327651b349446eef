/*
 * Computes new vectors from by-value arguments without shared state, so the caller's own vector
 * stays unchanged until the result is assigned to it.
 */
#include "core/transform_utility.h"

#include "engine/base/vector_math.h"

namespace tw::TransformUtility {

engine::Vector3 addOffset(engine::Vector3 v, float x, float y, float z) { return {v.x + x, v.y + y, v.z + z}; }

engine::Vector3 replaceY(engine::Vector3 v, float y) { return {v.x, y, v.z}; }

engine::Vector3 replaceZ(engine::Vector3 v, float z) { return {v.x, v.y, z}; }

engine::Vector3 multiplyEach(engine::Vector3 a, engine::Vector3 b) { return engine::scale(a, b); }

}  // namespace tw::TransformUtility
