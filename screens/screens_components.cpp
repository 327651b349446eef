/*
 * Binds each component type of the screens to the text name that scene data knows it by, in one
 * pass over the given registry. ScreensModule makes this call from its constructor, before it adds
 * itself to the engine. A new component needs its header included here and its own add line.
 */
#include "screens/screens_components.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/field_registrar.h"
#include "screens/menu_demo.h"
#include "screens/prologue.h"
#include "screens/results_demo.h"
#include "screens/screen_capturer.h"
#include "screens/scout/purchaser.h"
#include "screens/scout/scout_demo.h"
#include "screens/scout/ui_scout_window.h"
#include "screens/ui_how_help.h"
#include "screens/ui_manager_ch.h"
#include "screens/ui_manager_hint.h"
#include "screens/ui_manager_title.h"
#include "screens/ui_member_level.h"
#include "screens/ui_mini_window.h"
#include "screens/ui_score_board.h"
#include "screens/ui_snapshot.h"

namespace tw {

void registerScreensComponents(engine::ComponentRegistry& registry) {
    // The string is a key of its own, apart from the class name: renaming a class must leave it as
    // it is, or scenes using it no longer match.
    registry.add<UIManagerHint>("UIManagerHint");
    registry.add<UIManagerCH>("UIManagerCH");
    registry.add<UIMiniWindow>("UIMiniWindow");
    registry.add<UIHowHelp>("UIHowHelp");
    registry.add<UIMemberLevel>("UIMemberLevel");
    registry.add<UIScoreBoard>("UIScoreBoard");
    registry.add<UISnapshot>("UISnapshot");
    registry.add<UIManagerTitle>("UIManagerTitle");
    registry.add<Prologue>("Prologue");
    registry.add<MenuDemo>("MenuDemo");
    registry.add<ScreenCapturer>("ScreenCapturer");
    registry.add<ResultsDemo>("ResultsDemo");
    registry.add<Purchaser>("Purchaser");
    registry.add<UIScoutWindow>("UIScoutWindow");
    registry.add<ScoutDemo>("ScoutDemo");
}

}  // namespace tw
