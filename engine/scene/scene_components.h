#pragma once

namespace engine {

class ComponentRegistry;

// The scene module's component types, by the names scene files use.
void registerSceneComponents(ComponentRegistry& registry);

}  // namespace engine
