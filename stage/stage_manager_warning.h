#pragma once

#include <string_view>

namespace tw {

// A warning after which the stage map goes on: reported as the game's
// warnings are, and logged for the trace.
void warnStageManager(std::string_view method, std::string_view text);

}  // namespace tw
