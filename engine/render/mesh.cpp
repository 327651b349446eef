#include "engine/render/mesh.h"

#include "engine/base/log.h"

#include <string>

namespace engine {
namespace {

// The four corners of one face, in the order its coordinates run (0,0) (1,0) (0,1) (1,1).
void addFace(Vector3 centre, Vector3 right, Vector3 up, std::vector<Vector3>& vertices, std::vector<Vector2>& uv) {
    for (int corner = 0; corner < 4; ++corner) {
        const float u = float(corner % 2);
        const float v = float(corner / 2);
        vertices.push_back(centre + right * (u - 0.5f) + up * (v - 0.5f));
        uv.emplace_back(u, v);
    }
}

}  // namespace

Mesh Mesh::primitive(MeshShape shape) {
    Mesh mesh;
    const Vector3 x{1.0f, 0.0f, 0.0f};
    const Vector3 y{0.0f, 1.0f, 0.0f};
    const Vector3 z{0.0f, 0.0f, 1.0f};
    switch (shape) {
    case MeshShape::Quad: addFace(Vector3(0.0f), x, y, mesh.mVertices, mesh.mUv); break;
    case MeshShape::Cube:
        addFace(-z * 0.5f, x, y, mesh.mVertices, mesh.mUv);
        addFace(z * 0.5f, -x, y, mesh.mVertices, mesh.mUv);
        addFace(x * 0.5f, z, y, mesh.mVertices, mesh.mUv);
        addFace(-x * 0.5f, -z, y, mesh.mVertices, mesh.mUv);
        addFace(y * 0.5f, x, z, mesh.mVertices, mesh.mUv);
        addFace(-y * 0.5f, x, -z, mesh.mVertices, mesh.mUv);
        break;
    }
    return mesh;
}

void Mesh::setUv(std::vector<Vector2> uv) {
    if (uv.size() != mVertices.size()) {
        Log::warning("[Mesh] " + std::to_string(uv.size()) + " texture coordinates for " +
                     std::to_string(mVertices.size()) + " vertices; kept the old ones");
        return;
    }
    mUv = std::move(uv);
}

}  // namespace engine
