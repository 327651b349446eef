/*
 * Formats floats and vectors as rounded text, so 1.234 reads 1.23.
 */
#include "ball/ball_text.h"

#include "engine/base/format.h"

#include <cmath>

namespace tw {

std::string shownNumber(float value) {
    const float rounded = std::round(value * 100.0f) / 100.0f;
    // A value such as -0.001 rounds to negative zero, which equals 0 and is replaced so no minus
    // sign shows.
    return engine::format("{0}", rounded == 0.0f ? 0.0f : rounded);
}

std::string shownVector(engine::Vector3 v) {
    return "(" + shownNumber(v.x) + ", " + shownNumber(v.y) + ", " + shownNumber(v.z) + ")";
}

}  // namespace tw
