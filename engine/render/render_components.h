#pragma once

namespace engine {

class ComponentRegistry;

// The render module's component types, by the names scene files use.
void registerRenderComponents(ComponentRegistry& registry);

}  // namespace engine
