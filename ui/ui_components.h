#pragma once

namespace engine {
class ComponentRegistry;
}

namespace tw {

// The UI animation layer's component types, by the names scene files use.
void registerUIComponents(engine::ComponentRegistry& registry);

}  // namespace tw
