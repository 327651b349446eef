/*
 * Binds the type names that scene files write to the component classes they stand for.
 */
#include "engine/scene/scene_components.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/spawner.h"
#include "engine/scene/spinner.h"

namespace engine {

void registerSceneComponents(ComponentRegistry& registry) {
    registry.add<Spinner>("Spinner");
    registry.add<Spawner>("Spawner");
}

}  // namespace engine
