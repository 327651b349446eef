/*
 * Makes each mesh by giving a fresh MeshBuilder one recipe and moving the result out, so nothing
 * carries over between calls. Afterwards setUv can swap the texture coordinates but not their
 * count.
 */
#include "engine/render/mesh.h"

#include "engine/base/log.h"
#include "engine/render/mesh_builder.h"

#include <string>

namespace engine {

Mesh Mesh::primitive(MeshShape shape) {
    MeshBuilder builder;
    // There is no default case, so a value outside the enumerators yields an empty mesh.
    switch (shape) {
    case MeshShape::Quad: builder.quad(); break;
    case MeshShape::Cube: builder.cube(); break;
    case MeshShape::Sphere: builder.sphere(); break;
    case MeshShape::Cylinder: builder.cylinder(); break;
    case MeshShape::Cone: builder.cone(); break;
    case MeshShape::Star: builder.star(); break;
    }
    return builder.take();
}

Mesh Mesh::fromData(const MeshData& data) {
    MeshBuilder builder;
    builder.triangles(data);
    return builder.take();
}

Mesh Mesh::box(Vector3 size, Vector3 centre) {
    MeshBuilder builder;
    builder.box(size, centre);
    return builder.take();
}

void Mesh::setUv(std::vector<Vector2> uv) {
    // One index serves position, normal and coordinate, so the arrays must stay equally long.
    if (uv.size() != mVertices.size()) {
        Log::warning("[Mesh] " + std::to_string(uv.size()) + " texture coordinates for " +
                     std::to_string(mVertices.size()) + " vertices; kept the old ones");
        return;
    }
    mUv = std::move(uv);
}

}  // namespace engine
