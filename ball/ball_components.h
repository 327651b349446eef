#pragma once

namespace engine {
class ComponentRegistry;
}

namespace tw {

// The ball subsystem's component types, by the names scene files use.
void registerBallComponents(engine::ComponentRegistry& registry);

}  // namespace tw
