/*
 * Checks the geometry of the built-in shapes and of meshes made from plain triangle data. Winding
 * is tested through facing(), which derives a direction from the corner order alone, so it can
 * disagree with the stored normals and catch a triangle wound the wrong way.
 */
#include "engine/render/mesh.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace engine {
namespace {

// The side a triangle faces: its corners run anticlockwise seen from there.
Vector3 facing(const Mesh& mesh, std::size_t t) {
    // Here t is an index into the triangle list, not a triangle number, so callers advance it by
    // 3.
    const auto& v = mesh.vertices();
    const Vector3 a = v[mesh.triangles()[t]], b = v[mesh.triangles()[t + 1]], c = v[mesh.triangles()[t + 2]];
    return glm::cross(c - a, b - a);
}

TEST(Mesh, PrimitivesFaceOutwardWithUnitNormals) {
    const struct {
        MeshShape shape;
        float radius;  // the farthest vertex from the centre
    } cases[] = {{MeshShape::Cube, 0.8661f}, {MeshShape::Sphere, 0.5f}, {MeshShape::Cylinder, 1.1181f},
                 {MeshShape::Cone, 0.7071f}, {MeshShape::Star, 0.5f}};
    // The radii follow from the sizes: a unit cube's corner lies at sqrt(3 x 0.25) = 0.866, and a
    // cylinder of radius 0.5 and half height 1 reaches sqrt(0.25 + 1) = 1.118.
    for (const auto& c : cases) {
        const Mesh mesh = Mesh::primitive(c.shape);
        ASSERT_EQ(mesh.triangles().size() % 3, 0u);
        ASSERT_EQ(mesh.normals().size(), mesh.vertices().size());
        ASSERT_EQ(mesh.uv().size(), mesh.vertices().size());
        float farthest = 0.0f;
        for (const Vector3& v : mesh.vertices()) farthest = std::max(farthest, glm::length(v));
        EXPECT_NEAR(farthest, c.radius, 1e-3f) << enumName(c.shape);
        for (std::size_t t = 0; t < mesh.triangles().size(); t += 3) {
            const auto& v = mesh.vertices();
            const Vector3 centre = (v[mesh.triangles()[t]] + v[mesh.triangles()[t + 1]] + v[mesh.triangles()[t + 2]]) / 3.0f;
            // The shapes surround the origin, so an outward triangle faces the same way as its own
            // centre and the dot product is positive.
            EXPECT_GT(glm::dot(facing(mesh, t), centre), 0.0f) << enumName(c.shape) << " triangle " << t / 3;
        }
        for (const Vector3& n : mesh.normals()) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f) << enumName(c.shape);
    }
}

TEST(Mesh, QuadIsTwoTrianglesFacingMinusZ) {
    const Mesh quad = Mesh::primitive(MeshShape::Quad);
    ASSERT_EQ(quad.triangles().size(), 6u);
    for (std::size_t t = 0; t < 6; t += 3) EXPECT_LT(glm::normalize(facing(quad, t)).z, -0.99f);
    EXPECT_EQ(quad.normals()[0], Vector3(0.0f, 0.0f, -1.0f));
}

TEST(Mesh, TriangleDataKeepsItsOrderAndIsTwoSidedUntextured) {
    const MeshData data{{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 2, 1}};
    const Mesh mesh = Mesh::fromData(data);
    EXPECT_EQ(mesh.triangles(), data.triangles);
    EXPECT_FALSE(mesh.textured());
    EXPECT_TRUE(mesh.twoSided());
    // Corners run 0, 2, 1, so the edges are (0, 0, 1) and (1, 0, 0), and their cross product in
    // that order is (0, 1, 0).
    EXPECT_EQ(mesh.normals()[1], Vector3(0.0f, 1.0f, 0.0f)) << "faces up: clockwise from above";
}

}  // namespace
}  // namespace engine
