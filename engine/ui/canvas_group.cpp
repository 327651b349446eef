/*
 * Keeps a group's alpha within 0..1 when set from code and registers it as a data field.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/field_registrar.h"
#include <algorithm>

namespace engine {

void CanvasGroup::setAlpha(float alpha) { mAlpha = std::clamp(alpha, 0.0f, 1.0f); }

void CanvasGroup::describe(FieldRegistrar<CanvasGroup>& r) {
    r.field("mAlpha", &CanvasGroup::mAlpha);
}

}  // namespace engine
