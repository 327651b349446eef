/*
 * Registers the tint as field "color" after whatever describeRenderer adds.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/field_registrar.h"
namespace engine {

void SpriteRenderer::describe(FieldRegistrar<SpriteRenderer>& r) {
    describeRenderer(r);
    r.field("color", &SpriteRenderer::mColor);
}

}  // namespace engine
