#pragma once

#include "engine/render/mesh.h"

namespace engine {

// Builds the primitive meshes and meshes from triangle data.
class MeshBuilder {
public:
    void quad();
    void cube();
    void box(Vector3 size, Vector3 centre);
    void sphere();
    void cylinder();
    void cone();
    void star();
    void triangles(const MeshData& data);

    Mesh take() { return std::move(mMesh); }

private:
    std::uint32_t vertex(Vector3 position, Vector3 normal, Vector2 uv);
    // Adds the triangle facing `outward`: its corners are reordered to run
    // anticlockwise when seen from that side.
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, Vector3 outward);
    void face(Vector3 centre, Vector3 right, Vector3 up);
    // A triangle with corners of its own, lit flat, facing away from `inside`.
    void facet(Vector3 a, Vector3 b, Vector3 c, Vector3 inside);

    Mesh mMesh;
};

}  // namespace engine
