#pragma once

namespace engine {

class ComponentRegistry;

// The audio module's component types, by the names scene files use.
void registerAudioComponents(ComponentRegistry& registry);

}  // namespace engine
