#pragma once

namespace engine {
class ComponentRegistry;
}

namespace tw {

// The online services' component types, by the names scene files use.
void registerOnlineComponents(engine::ComponentRegistry& registry);

}  // namespace tw
