#pragma once

namespace engine {

class ComponentRegistry;

// The UI module's component types, by the names scene files use.
void registerUiComponents(ComponentRegistry& registry);

}  // namespace engine
