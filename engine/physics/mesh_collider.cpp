/*
 * Checks and stores a triangle mesh, and hands out a scaled copy of it as the collider's shape.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/physics/component_log.h"
#include "engine/render/ranged_float_field.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"

#include <utility>

namespace engine {

void MeshCollider::setMesh(MeshData mesh) {
    bool valid = !mesh.triangles.empty() && mesh.triangles.size() % 3 == 0;
    // Indices are unsigned, so only the upper end needs a check: with 4 vertices, 3 passes and 4
    // is refused.
    for (std::uint32_t index : mesh.triangles) valid = valid && index < mesh.vertices.size();
    if (!valid) {
        logAbout(LogLevel::Error, *this, "a mesh needs whole triangles naming its vertices; the old mesh stays");
        return;
    }
    mMesh = std::move(mesh);
    rebuild();
}

ColliderShape MeshCollider::worldShape(Vector3 scale) const {
    TriangleMesh mesh;
    mesh.vertices.reserve(mMesh.vertices.size());
    // The scale goes into the copied vertices and mMesh stays unscaled, so repeated calls do not
    // compound it.
    for (Vector3 vertex : mMesh.vertices) mesh.vertices.push_back(vertex * scale);
    mesh.indices = mMesh.triangles;
    return mesh;
}

void MeshCollider::describe(FieldRegistrar<MeshCollider>& r) {
    describeCollider(r);
    r.field("mMesh", &MeshCollider::mMesh);
}

}  // namespace engine
