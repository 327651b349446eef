#include "stage/stage_components.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/field_registrar.h"
#include "stage/progress_starter.h"
#include "stage/field_obj_manager.h"
#include "stage/goal_star.h"
#include "stage/obj_param.h"
#include "stage/stage_manager.h"

namespace tw {

void registerStageComponents(engine::ComponentRegistry& registry) {
    registry.add<ProgressStarter>("ProgressStarter");
    registry.add<StageManager>("StageManager");
    registry.add<FieldObjManager>("FieldObjManager");
    registry.add<GoalStar>("GoalStar");
    registry.add<ObjParam>("ObjParam");
}

}  // namespace tw
