/*
 * Registers the goal star's two scene values by name; the raised flag is left out.
 */
#include "stage/goal_star.h"

#include "engine/scene/field_registrar.h"

namespace tw {

void GoalStar::describe(engine::FieldRegistrar<GoalStar>& r) {
    r.field("mNextStage", &GoalStar::mNextStage).field("IsStarDrop", &GoalStar::IsStarDrop);
}

}  // namespace tw
