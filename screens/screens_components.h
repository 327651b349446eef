#pragma once

namespace engine {
class ComponentRegistry;
}

namespace tw {

// The title, menu, hint and help screens' component types, by the names scene files use.
void registerScreensComponents(engine::ComponentRegistry& registry);

}  // namespace tw
