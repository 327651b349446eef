#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/math_types.h"
#include "engine/physics/physics_field_values.h"

#include <cstdint>
#include <vector>

namespace engine {

#define MESH_SHAPE_MEMBERS(X) X(Quad) X(Cube) X(Sphere) X(Cylinder) X(Cone) X(Star)
TW_ENUM(MeshShape, int, MESH_SHAPE_MEMBERS)

// Vertex positions, their normals and the texture coordinates of UV set 0,
// one of each per vertex, and triangles as three vertex indices each. A
// triangle faces the side from which its corners run anticlockwise as a
// camera sees them. The game scrolls textures by rewriting the coordinates.
class Mesh {
public:
    // Centred on the origin. Quad and Cube have unit sides, a quad facing -z
    // (towards a default camera behind it); Sphere has diameter 1; Cylinder
    // has diameter 1 and height 2 along y; Cone has a base of diameter 1 and
    // its tip 1 above it along y; Star is five points 1 across, tip up, in
    // the xy plane, puffed to 0.3 thick at its centre.
    static Mesh primitive(MeshShape shape);
    // Triangles in the mesh collider's format, authored clockwise as seen
    // from their front; normals smoothed over the triangles that share a
    // vertex, texture coordinates all zero. Drawn from both sides, so ground
    // authored either way round shows.
    static Mesh fromData(const MeshData& data);
    // A cube of the given edge lengths around the centre.
    static Mesh box(Vector3 size, Vector3 centre);

    const std::vector<Vector3>& vertices() const { return mVertices; }
    int vertexCount() const { return int(mVertices.size()); }
    const std::vector<Vector3>& normals() const { return mNormals; }
    const std::vector<std::uint32_t>& triangles() const { return mTriangles; }
    // Meshes from triangle data carry no texture of their own and have no
    // back to cull.
    bool textured() const { return !mFromData; }
    bool twoSided() const { return mFromData; }

    const std::vector<Vector2>& uv() const { return mUv; }
    // One coordinate per vertex; any other count is refused with a warning.
    void setUv(std::vector<Vector2> uv);

private:
    friend class MeshBuilder;

    std::vector<Vector3> mVertices;
    std::vector<Vector3> mNormals;
    std::vector<Vector2> mUv;
    std::vector<std::uint32_t> mTriangles;
    bool mFromData = false;
};

}  // namespace engine
