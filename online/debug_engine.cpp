#include "online/debug_engine.h"

#include "engine/base/log.h"

namespace tw {

void DebugEngine::SYS_REPORT(std::string_view message) { engine::Log::info(message); }

bool DebugEngine::WARNING(bool condition, std::string_view message) {
    if (!condition) engine::Log::warning(message);
    return condition;
}

bool DebugEngine::WARNING(std::string_view message) {
    engine::Log::warning(message);
    return true;
}

}  // namespace tw
