/*
 * Enters the stage module's component types in the engine's registry, each under a string equal to
 * its class name. It keeps no state of its own; the registry passed in holds the result.
 */
#include "stage/stage_components.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/field_registrar.h"
#include "stage/activate_entity.h"
#include "stage/attach_to_grandparent.h"
#include "stage/candy_drops.h"
#include "stage/event_progress_receptor.h"
#include "stage/field_obj_manager.h"
#include "stage/goal_star.h"
#include "stage/obj_param.h"
#include "stage/progress_starter.h"
#include "stage/score_scene.h"
#include "stage/sequence_loader.h"
#include "stage/simple_load_scene.h"
#include "stage/stage_manager.h"
#include "stage/star_drop.h"
#include "stage/stock_default_position.h"
#include "stage/theme_color.h"

namespace tw {

// A new component type needs its header above and a line here. The string is what scene files
// refer to, so renaming a class must leave the string alone, or the scenes that use it no longer
// find their component.
void registerStageComponents(engine::ComponentRegistry& registry) {
    registry.add<ProgressStarter>("ProgressStarter");
    registry.add<StageManager>("StageManager");
    registry.add<FieldObjManager>("FieldObjManager");
    registry.add<GoalStar>("GoalStar");
    registry.add<StarDrop>("StarDrop");
    registry.add<CandyDrops>("CandyDrops");
    registry.add<ThemeColor>("ThemeColor");
    registry.add<StockDefaultPosition>("StockDefaultPosition");
    registry.add<AttachToGrandparent>("AttachToGrandparent");
    registry.add<ObjParam>("ObjParam");
    registry.add<ActivateEntity>("ActivateEntity");
    registry.add<EventProgressReceptor>("EventProgressReceptor");
    registry.add<SequenceLoader>("SequenceLoader");
    registry.add<ScoreScene>("ScoreScene");
    registry.add<SimpleLoadScene>("SimpleLoadScene");
}

}  // namespace tw
