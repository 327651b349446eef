#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/math_types.h"

#include <vector>

namespace engine {

#define MESH_SHAPE_MEMBERS(X) X(Quad) X(Cube)
TW_ENUM(MeshShape, int, MESH_SHAPE_MEMBERS)

// Vertex positions and the texture coordinates of UV set 0, one per vertex.
// The game scrolls textures by rewriting the coordinates.
class Mesh {
public:
    // Unit size, centred on the origin; a quad faces -z (towards a default
    // camera behind it).
    static Mesh primitive(MeshShape shape);

    const std::vector<Vector3>& vertices() const { return mVertices; }
    int vertexCount() const { return int(mVertices.size()); }

    const std::vector<Vector2>& uv() const { return mUv; }
    // One coordinate per vertex; any other count is refused with a warning.
    void setUv(std::vector<Vector2> uv);

private:
    std::vector<Vector3> mVertices;
    std::vector<Vector2> mUv;
};

}  // namespace engine
