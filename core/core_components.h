#pragma once

namespace engine {
class ComponentRegistry;
}

namespace tw {

// The core services' component types, by the names scene files use.
void registerCoreComponents(engine::ComponentRegistry& registry);

}  // namespace tw
