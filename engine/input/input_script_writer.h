#pragma once

#include "engine/input/input_event.h"

#include <string>
#include <vector>

namespace engine {

// The input-script line of one event, as readInputScript reads it back
// (without the line break). Positions and values are written with up to 7
// significant digits, so whole-pixel positions come back exactly.
std::string inputScriptLine(const InputEvent& event);

// A whole script: each comment as a "# " line, then one line per event.
std::string formatInputScript(const std::vector<std::string>& comments, const std::vector<InputEvent>& events);

}  // namespace engine
