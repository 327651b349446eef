#pragma once

#include <string_view>

namespace tw {

// The game's log entry points. Messages are written as given, so callers
// carry their own "[ClassName]" tag.
class DebugEngine {
public:
    static void SYS_REPORT(std::string_view message);
    // Logs the message as a warning when the condition is false; returns the condition.
    static bool WARNING(bool condition, std::string_view message);
};

}  // namespace tw
