/*
 * Declares the function that adds toy components to a registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace tw {

void registerToyComponents(engine::ComponentRegistry& registry);

}  // namespace tw
