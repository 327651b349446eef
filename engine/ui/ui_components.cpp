/*
 * Ties each UI component type to the string that names it in scene files. The strings are
 * independent of the C++ class names, so a class can be renamed freely, while changing a string
 * leaves scene files that use the old one without a match. UiModule's constructor calls this with
 * its engine's registry.
 */
#include "engine/ui/ui_components.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/field_registrar.h"
#include "engine/ui/button_base.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/plain_text_label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "engine/ui/text_mesh.h"

namespace engine {

void registerUiComponents(ComponentRegistry& registry) {
    registry.add<Canvas>("Canvas");
    registry.add<CanvasScaler>("CanvasScaler");
    registry.add<CanvasGroup>("CanvasGroup");
    registry.add<RectTransform>("RectTransform");
    registry.add<Image>("Image");
    registry.add<TextLabel>("TextLabel");
    registry.add<PlainTextLabel>("PlainTextLabel");
    registry.add<TextMesh>("TextMesh");
    registry.add<ButtonBase>("ButtonBase");
    registry.add<InputField>("InputField");
}

}  // namespace engine
