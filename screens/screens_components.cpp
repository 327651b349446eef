#include "screens/screens_components.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/field_registrar.h"
#include "screens/ui_manager_hint.h"
#include "screens/ui_manager_ch.h"
#include "screens/ui_snapshot.h"

namespace tw {

void registerScreensComponents(engine::ComponentRegistry& registry) {
    registry.add<UIManagerHint>("UIManagerHint");
    registry.add<UIManagerCH>("UIManagerCH");
    registry.add<UISnapshot>("UISnapshot");
}

}  // namespace tw
