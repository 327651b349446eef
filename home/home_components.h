#pragma once

namespace engine {
class ComponentRegistry;
}

namespace tw {

// The home hub's component types, by the names scene files use.
void registerHomeComponents(engine::ComponentRegistry& registry);

}  // namespace tw
