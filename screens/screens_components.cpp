#include "screens/screens_components.h"

#include "engine/scene/component_registry.h"
#include "screens/ui_manager_hint.h"
#include "screens/ui_manager_ch.h"

namespace tw {

void registerScreensComponents(engine::ComponentRegistry& registry) {
    registry.add<UIManagerHint>("UIManagerHint");
    registry.add<UIManagerCH>("UIManagerCH");
}

}  // namespace tw
