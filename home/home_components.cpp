/*
 * Ties the HomeStage type to the string scene files use for it, through the registry.
 */
#include "home/home_components.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/field_registrar.h"
#include "home/home_stage.h"

namespace tw {

void registerHomeComponents(engine::ComponentRegistry& registry) {
    registry.add<HomeStage>("HomeStage");
}

}  // namespace tw
