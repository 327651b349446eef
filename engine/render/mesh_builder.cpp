/*
 * Generates vertices and triangle indices for the primitive shapes and for collider data,
 * gathering them in mMesh until take() moves it out. The primitives add corners through vertex(),
 * directly or by way of face() and facet(), then pass the indices to triangle(), which settles the
 * winding, so vertices must exist before a triangle names them. triangles() bypasses these helpers
 * and fills the arrays itself.
 */
#include "engine/render/mesh_builder.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>

namespace engine {
namespace {

constexpr int cSegments = 24;  // around the sphere and the cylinder
constexpr int cRings = 12;     // pole to pole on the sphere

// Angles start at +x and turn towards +z, 15 degrees a segment, so segment 6 gives about (0, y,
// radius). Segment 24 meets segment 0 again, which lets callers pass segment + 1 unwrapped.
Vector3 around(int segment, float radius, float y) {
    const float angle = float(segment) / float(cSegments) * glm::two_pi<float>();
    return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

}  // namespace

std::uint32_t MeshBuilder::vertex(Vector3 position, Vector3 normal, Vector2 uv) {
    mMesh.mVertices.push_back(position);
    mMesh.mNormals.push_back(normal);
    mMesh.mUv.push_back(uv);
    return std::uint32_t(mMesh.mVertices.size() - 1);
}

// Only the sign of the dot product matters, so outward need not have unit length; the sphere and
// cylinder pass plain sums of normals.
void MeshBuilder::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, Vector3 outward) {
    const auto& v = mMesh.mVertices;
    // A view looks along +z with y up and x right, so the corners run
    // anticlockwise on screen when cross(c - a, b - a) points at the viewer.
    if (glm::dot(glm::cross(v[c] - v[a], v[b] - v[a]), outward) < 0.0f) std::swap(b, c);
    mMesh.mTriangles.insert(mMesh.mTriangles.end(), {a, b, c});
}

// The four corners in the order their coordinates run (0,0) (1,0) (0,1) (1,1).
void MeshBuilder::face(Vector3 centre, Vector3 right, Vector3 up) {
    // With right +x and up +y this is -z, the quad's front. Swapping the operands would turn the
    // face round, as triangle() winds to this normal.
    const Vector3 normal = glm::normalize(glm::cross(up, right));
    std::uint32_t corners[4];
    for (int corner = 0; corner < 4; ++corner) {
        const float u = float(corner % 2);
        const float v = float(corner / 2);
        corners[corner] = vertex(centre + right * (u - 0.5f) + up * (v - 0.5f), normal, {u, v});
    }
    triangle(corners[0], corners[1], corners[3], normal);
    triangle(corners[0], corners[3], corners[2], normal);
}

void MeshBuilder::facet(Vector3 a, Vector3 b, Vector3 c, Vector3 inside) {
    Vector3 normal = glm::normalize(glm::cross(b - a, c - a));
    // The cross product's sign depends on the corner order, so the normal is flipped if it points
    // back towards inside. That point must lie off the triangle's plane to decide a side.
    if (glm::dot(normal, (a + b + c) / 3.0f - inside) < 0.0f) normal = -normal;
    triangle(vertex(a, normal, {0.0f, 0.0f}), vertex(b, normal, {1.0f, 0.0f}), vertex(c, normal, {0.5f, 1.0f}), normal);
}

void MeshBuilder::quad() { face(Vector3(0.0f), {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}); }

void MeshBuilder::cube() { box(Vector3(1.0f), Vector3(0.0f)); }

void MeshBuilder::box(Vector3 size, Vector3 centre) {
    const Vector3 x{size.x, 0.0f, 0.0f};
    const Vector3 y{0.0f, size.y, 0.0f};
    const Vector3 z{0.0f, 0.0f, size.z};
    face(centre - z * 0.5f, x, y);
    // The negated axes keep cross(up, right) pointing out of the box: here cross(y, -x) is +z.
    face(centre + z * 0.5f, -x, y);
    face(centre + x * 0.5f, z, y);
    face(centre - x * 0.5f, -z, y);
    face(centre + y * 0.5f, x, z);
    face(centre - y * 0.5f, x, -z);
}

void MeshBuilder::sphere() {
    // Rings from the south pole up; each ring repeats its first vertex so the
    // texture wraps once around.
    const std::uint32_t first = std::uint32_t(mMesh.mVertices.size());
    for (int ring = 0; ring <= cRings; ++ring) {
        const float latitude = (float(ring) / float(cRings) - 0.5f) * glm::pi<float>();
        for (int segment = 0; segment <= cSegments; ++segment) {
            const Vector3 normal = around(segment, std::cos(latitude), std::sin(latitude));
            vertex(normal * 0.5f, normal, {float(segment) / float(cSegments), float(ring) / float(cRings)});
        }
    }
    const std::uint32_t row = cSegments + 1;
    for (std::uint32_t ring = 0; ring < cRings; ++ring) {
        for (std::uint32_t segment = 0; segment < cSegments; ++segment) {
            // The vertex above a is a + row: with first = 0, ring 1 and segment 0 give 25 and 50.
            const std::uint32_t a = first + ring * row + segment;
            const Vector3 outward = mMesh.mNormals[a] + mMesh.mNormals[a + row + 1];
            // At the south pole a and a + 1 coincide, and at the north pole the upper two corners
            // do, so the triangle without area is left out there.
            if (ring > 0) triangle(a, a + 1, a + row + 1, outward);
            if (ring + 1 < cRings) triangle(a, a + row + 1, a + row, outward);
        }
    }
}

void MeshBuilder::cylinder() {
    const Vector3 up{0.0f, 1.0f, 0.0f};
    for (int segment = 0; segment < cSegments; ++segment) {
        const Vector3 normal = around(segment, 1.0f, 0.0f);
        const Vector3 next = around(segment + 1, 1.0f, 0.0f);
        const float u0 = float(segment) / float(cSegments);
        const float u1 = float(segment + 1) / float(cSegments);
        const std::uint32_t a = vertex(normal * 0.5f - up, normal, {u0, 0.0f});
        const std::uint32_t b = vertex(next * 0.5f - up, next, {u1, 0.0f});
        const std::uint32_t c = vertex(normal * 0.5f + up, normal, {u0, 1.0f});
        const std::uint32_t d = vertex(next * 0.5f + up, next, {u1, 1.0f});
        triangle(a, b, d, normal + next);
        triangle(a, d, c, normal + next);
        // Caps need their own vertices because their normals run along y. The rim's -1..1 maps to
        // 0..1, so the rim point (1, 0) reads (1, 0.5).
        for (const float side : {-1.0f, 1.0f}) {
            const Vector3 capNormal = up * side;
            const std::uint32_t centre = vertex(capNormal, capNormal, {0.5f, 0.5f});
            const std::uint32_t e = vertex(normal * 0.5f + capNormal, capNormal, Vector2(normal.x, normal.z) * 0.5f + 0.5f);
            const std::uint32_t f = vertex(next * 0.5f + capNormal, capNormal, Vector2(next.x, next.z) * 0.5f + 0.5f);
            triangle(centre, e, f, capNormal);
        }
    }
}

// Vertices, normals and coordinates are replaced but indices are appended, so this needs a fresh
// builder, as Mesh::fromData gives it.
void MeshBuilder::triangles(const MeshData& data) {
    mMesh.mFromData = true;
    mMesh.mVertices = data.vertices;
    mMesh.mNormals.assign(data.vertices.size(), Vector3(0.0f));
    mMesh.mUv.assign(data.vertices.size(), Vector2(0.0f));
    // A face's normal is the side its corners run clockwise from.
    const auto& v = mMesh.mVertices;
    // One or two leftover indices are ignored: 7 indices make 2 triangles.
    for (std::size_t t = 0; t + 2 < data.triangles.size(); t += 3) {
        const std::uint32_t a = data.triangles[t];
        const std::uint32_t b = data.triangles[t + 1];
        const std::uint32_t c = data.triangles[t + 2];
        // Must come before the indices are used below; the triangle is dropped whole.
        if (a >= v.size() || b >= v.size() || c >= v.size()) continue;
        const Vector3 normal = glm::cross(v[b] - v[a], v[c] - v[a]);
        // The cross product is as long as twice the triangle's area, so larger triangles weigh
        // more in a shared normal.
        for (std::uint32_t i : {a, b, c}) mMesh.mNormals[i] += normal;
        mMesh.mTriangles.insert(mMesh.mTriangles.end(), {a, b, c});
    }
    for (Vector3& n : mMesh.mNormals) {
        // A vertex that no kept triangle uses, or whose normals cancel out, has length zero and
        // gets straight up instead of a division by zero.
        const float length = glm::length(n);
        n = length > 0.0f ? n / length : Vector3(0.0f, 1.0f, 0.0f);
    }
}


void MeshBuilder::cone() {
    const Vector3 tip{0.0f, 0.5f, 0.0f};
    const Vector3 base{0.0f, -0.5f, 0.0f};
    for (int segment = 0; segment < cSegments; ++segment) {
        const Vector3 a = around(segment, 0.5f, -0.5f);
        const Vector3 b = around(segment + 1, 0.5f, -0.5f);
        facet(a, b, tip, Vector3(0.0f));
        facet(a, b, base, tip);
    }
}

void MeshBuilder::star() {
    constexpr int cPoints = 5;
    constexpr float cInner = 0.2f;  // radius of the notches between the points
    const Vector3 front{0.0f, 0.0f, -0.15f};
    const Vector3 back{0.0f, 0.0f, 0.15f};
    // Angle 0 is +y, so corner 0 is the upright tip (0, 0.5). Even corners are points and odd ones
    // notches, and corner 10 closes the outline.
    auto rim = [](int corner) {
        const float angle = float(corner) / float(2 * cPoints) * glm::two_pi<float>();
        const float radius = corner % 2 == 0 ? 0.5f : cInner;
        return Vector3(std::sin(angle) * radius, std::cos(angle) * radius, 0.0f);
    };
    for (int corner = 0; corner < 2 * cPoints; ++corner) {
        const Vector3 a = rim(corner);
        const Vector3 b = rim(corner + 1);
        facet(a, b, front, back);
        facet(a, b, back, front);
    }
}

}  // namespace engine
