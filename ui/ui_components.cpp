#include "ui/ui_components.h"

#include "engine/scene/component_registry.h"
#include "ui/tween_position.h"
#include "ui/tween_position_axis.h"
#include "ui/tween_rotation.h"
#include "ui/tween_scale.h"
#include "ui/tween_scale_axis.h"
#include "ui/ui_controller.h"
#include "ui/ui_controller_switcher.h"
#include "ui/ui_visible_controller.h"

namespace tw {

void registerUIComponents(engine::ComponentRegistry& registry) {
    registry.add<UIController>("UIController");
    registry.add<UIControllerSwitcher>("UIControllerSwitcher");
    registry.add<UIVisibleController>("UIVisibleController");
    registry.add<TweenPosition>("TweenPosition");
    registry.add<TweenPositionAxis>("TweenPositionAxis");
    registry.add<TweenRotation>("TweenRotation");
    registry.add<TweenScale>("TweenScale");
    registry.add<TweenScaleAxis>("TweenScaleAxis");
}

}  // namespace tw
