#include "stage/stage_components.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/field_registrar.h"
#include "stage/progress_starter.h"

namespace tw {

void registerStageComponents(engine::ComponentRegistry& registry) {
    registry.add<ProgressStarter>("ProgressStarter");
}

}  // namespace tw
