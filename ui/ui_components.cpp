/*
 * Hands the registry a name and a type for each UI component listed, so that a name in a scene
 * file can be matched to its class. The add calls are templates over the concrete classes, which
 * is why their headers are all included here. The function keeps no state and only makes these
 * calls.
 */
#include "ui/ui_components.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/field_registrar.h"
#include "screens/ui_chara_select.h"
#include "screens/ui_game_menu.h"
#include "ui/color_grading.h"
#include "ui/tween_alpha.h"
#include "ui/tween_alpha_group.h"
#include "ui/tween_alpha_sprite.h"
#include "ui/tween_blink.h"
#include "ui/tween_color.h"
#include "ui/tween_fill.h"
#include "ui/tween_offset_min_max.h"
#include "ui/tween_position.h"
#include "ui/tween_position_anchored.h"
#include "ui/tween_position_anchored_c.h"
#include "ui/tween_position_axis.h"
#include "ui/tween_rotation.h"
#include "ui/tween_scale.h"
#include "ui/tween_scale_axis.h"
#include "ui/tween_size.h"
#include "ui/tween_toggle2_renderer.h"
#include "ui/tween_toggle_renderer.h"
#include "ui/hud_demo.h"
#include "ui/text_type_writer.h"
#include "ui/ui_auto_fade.h"
#include "ui/ui_auto_message.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_controller.h"
#include "ui/ui_controller_switcher.h"
#include "ui/ui_fade_number.h"
#include "ui/ui_manager_2d.h"
#include "ui/ui_manager_window.h"
#include "ui/ui_multi_number7.h"
#include "ui/ui_resource_manager.h"
#include "ui/ui_stage_route.h"
#include "ui/ui_visible_controller.h"
#include "ui/window_demo.h"

namespace tw {

// A new component needs its header above and one line here. The string is what scene files refer
// to, so changing it breaks files that hold the old name, while the C++ class can be renamed as
// long as the string stays.
void registerUIComponents(engine::ComponentRegistry& registry) {
    registry.add<UIController>("UIController");
    // The switcher declares no describe of its own; it gathers its controllers in awake instead of
    // through fields.
    registry.add<UIControllerSwitcher>("UIControllerSwitcher");
    registry.add<UIVisibleController>("UIVisibleController");
    // The tweens are registered one concrete class at a time; UITween, the type UIController
    // searches for, gets no name here.
    registry.add<TweenPosition>("TweenPosition");
    registry.add<TweenPositionAxis>("TweenPositionAxis");
    registry.add<TweenRotation>("TweenRotation");
    registry.add<TweenScale>("TweenScale");
    registry.add<TweenScaleAxis>("TweenScaleAxis");
    registry.add<TweenAlpha>("TweenAlpha");
    registry.add<TweenAlphaGroup>("TweenAlphaGroup");
    registry.add<TweenAlphaSprite>("TweenAlphaSprite");
    registry.add<TweenColor>("TweenColor");
    registry.add<TweenFill>("TweenFill");
    registry.add<TweenSize>("TweenSize");
    registry.add<TweenOffsetMinMax>("TweenOffsetMinMax");
    registry.add<TweenPositionAnchored>("TweenPositionAnchored");
    registry.add<TweenPositionAnchoredC>("TweenPositionAnchoredC");
    registry.add<TweenBlink>("TweenBlink");
    registry.add<TweenToggleRenderer>("TweenToggleRenderer");
    registry.add<TweenToggle2Renderer>("TweenToggle2Renderer");
    registry.add<ColorGrading>("ColorGrading");
    registry.add<UIButtonEX>("UIButtonEX");
    registry.add<UIManager2D>("UIManager2D");
    registry.add<UIManagerWindow>("UIManagerWindow");
    registry.add<UICharaSelect>("UICharaSelect");
    registry.add<UIGameMenu>("UIGameMenu");
    registry.add<UIAutoFade>("UIAutoFade");
    registry.add<UIAutoMessage>("UIAutoMessage");
    registry.add<UIResourceManager>("UIResourceManager");
    registry.add<UIMultiNumber7>("UIMultiNumber7");
    registry.add<UIFadeNumber>("UIFadeNumber");
    registry.add<UIStageRoute>("UIStageRoute");
    registry.add<HudDemo>("HudDemo");
    registry.add<TextTypeWriter>("TextTypeWriter");
    registry.add<WindowDemo>("WindowDemo");
}

}  // namespace tw
