/*
 * Declares the boss registration, needing only a forward-declared registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace tw {

void registerBossComponents(engine::ComponentRegistry& registry);

}  // namespace tw
