#pragma once

namespace engine {

class ComponentRegistry;

// The physics module's component types, by the names scene files use.
void registerPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
