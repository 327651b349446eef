/*
 * Registers the fields of the base renderer and adds none.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/field_registrar.h"

namespace engine {

void MeshRenderer::describe(FieldRegistrar<MeshRenderer>& r) {
    describeRenderer(r);
}

}  // namespace engine
