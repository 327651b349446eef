#include "screens/screens_components.h"

#include "engine/scene/component_registry.h"
#include "screens/ui_manager_hint.h"
#include "screens/ui_manager_ch.h"
#include "screens/ui_score_board.h"

namespace tw {

void registerScreensComponents(engine::ComponentRegistry& registry) {
    registry.add<UIManagerHint>("UIManagerHint");
    registry.add<UIManagerCH>("UIManagerCH");
    registry.add<UIScoreBoard>("UIScoreBoard");
}

}  // namespace tw
