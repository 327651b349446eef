#pragma once

namespace engine {
class ComponentRegistry;
}

namespace tw {

// The stage module's component types, by the names scene files use.
void registerStageComponents(engine::ComponentRegistry& registry);

}  // namespace tw
