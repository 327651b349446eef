#pragma once

#include <string_view>

namespace tw {

// The game's logging front. Messages usually start with the reporting class
// in brackets, "[World] Stage ID is Invalid"; they go to the engine's log.
class DebugEngine {
public:
    // An ordinary log line; cannot fail.
    static void SYS_REPORT(std::string_view message);
    // Logs `message` as a warning when `condition` is false; returns
    // `condition`, so a caller can test and warn in one step.
    static bool WARNING(bool condition, std::string_view message);
    // Always logs the warning; returns true.
    static bool WARNING(std::string_view message);
};

}  // namespace tw
