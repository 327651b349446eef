#include "engine/render/mesh_renderer.h"

#include "engine/render/mesh_filter.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"

namespace engine {

void MeshRenderer::describe(FieldRegistrar<MeshRenderer>& r) {
    describeRenderer(r);
}

MeshFilter* MeshRenderer::meshFilter() {
    if (!mFilter) mFilter = getComponent<MeshFilter>();
    return mFilter.get();
}

}  // namespace engine
