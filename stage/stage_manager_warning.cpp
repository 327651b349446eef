/*
 * Sends one stage warning to two places, the in-game warnings and the engine log, with its method
 * named.
 */
#include "stage/stage_manager_warning.h"

#include "core/world.h"
#include "engine/base/log.h"

#include <string>

namespace tw {

void warnStageManager(std::string_view method, std::string_view text) {
    World::InGameWarning("StageManager", method, text);
    engine::Log::warning("[StageManager] " + std::string(method) + ": " + std::string(text));
}

}  // namespace tw
