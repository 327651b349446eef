#pragma once

#include "engine/base/math_types.h"

#include <string>

namespace tw {

// Numbers in the ball's log lines, rounded to hundredths so a line reads the
// same on every run.
std::string shownNumber(float value);
std::string shownVector(engine::Vector3 v);

}  // namespace tw
