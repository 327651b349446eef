/*
 * Adds Offset to the mesh's texture coordinates once in awake(), so changing Offset afterwards has
 * no effect on the mesh.
 */
#include "toys/mesh_uv_offset.h"

#include "engine/base/log.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"

#include <vector>

namespace tw {

void MeshUVOffset::awake() {
    engine::MeshFilter* filter = getComponent<engine::MeshFilter>();
    if (!filter) {
        engine::Log::warning("[MeshUVOffset] " + sceneObject().name() + " has no mesh filter; nothing is offset");
        return;
    }
    engine::Mesh& mesh = filter->mesh();
    // The shift works on a local vector and reaches the mesh through setUv(). Nothing is wrapped:
    // 0.75 with an offset of 0.5 becomes 1.25.
    std::vector<engine::Vector2> uv = mesh.uv();
    for (engine::Vector2& coordinate : uv) coordinate += Offset;
    mesh.setUv(std::move(uv));
}

// Offset: added to every texture coordinate of the first set.
void MeshUVOffset::describe(engine::FieldRegistrar<MeshUVOffset>& r) { r.field("Offset", &MeshUVOffset::Offset); }

}  // namespace tw
