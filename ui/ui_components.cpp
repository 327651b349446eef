#include "ui/ui_components.h"

#include "engine/scene/component_registry.h"
#include "ui/ui_controller.h"
#include "ui/ui_controller_switcher.h"
#include "ui/ui_visible_controller.h"

namespace tw {

void registerUIComponents(engine::ComponentRegistry& registry) {
    registry.add<UIController>("UIController");
    registry.add<UIControllerSwitcher>("UIControllerSwitcher");
    registry.add<UIVisibleController>("UIVisibleController");
}

}  // namespace tw
