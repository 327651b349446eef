#include "engine/render/shadow_decal.h"

#include "engine/render/projector.h"
#include "engine/scene/scene_object.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace engine {
namespace {

// Keeps the part of a convex polygon where `side(corner)` is not above zero.
template <class Side>
std::vector<ShadowDecal::Corner> clipped(const std::vector<ShadowDecal::Corner>& polygon, Side side) {
    std::vector<ShadowDecal::Corner> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const ShadowDecal::Corner& a = polygon[i];
        const ShadowDecal::Corner& b = polygon[(i + 1) % polygon.size()];
        const float da = side(a);
        const float db = side(b);
        if (da <= 0.0f) kept.push_back(a);
        if ((da < 0.0f && db > 0.0f) || (da > 0.0f && db < 0.0f)) {
            const float t = da / (da - db);
            kept.push_back({a.world + (b.world - a.world) * t, a.uv + (b.uv - a.uv) * t});
        }
    }
    return kept;
}

}  // namespace

ShadowDecal::ShadowDecal(const Projector& projector) {
    const Transform& t = projector.transform();
    mOrigin = t.position();
    mRight = t.rotation() * Vector3(1.0f, 0.0f, 0.0f);
    mUp = t.rotation() * Vector3(0.0f, 1.0f, 0.0f);
    mForward = t.rotation() * Vector3(0.0f, 0.0f, 1.0f);
    mHalfSize = projector.orthographicSize();
}

Vector3 ShadowDecal::local(Vector3 world) const {
    const Vector3 d = world - mOrigin;
    return {glm::dot(d, mRight) / mHalfSize, glm::dot(d, mUp) / mHalfSize, glm::dot(d, mForward)};
}

void ShadowDecal::cover(const std::array<Vector3, 3>& triangle, bool twoSided, std::vector<Corner>& out) const {
    // Anticlockwise on screen seen from the front (see MeshBuilder::triangle).
    const Vector3 normal = glm::cross(triangle[2] - triangle[0], triangle[1] - triangle[0]);
    std::array<Vector3, 3> at;
    for (std::size_t i = 0; i < 3; ++i) at[i] = local(triangle[i]);
    const float facing = glm::dot(normal, mForward);
    if (std::abs(facing) <= 1e-3f * glm::length(normal) || (!twoSided && facing > 0.0f)) return;
    auto allBeyond = [&](auto beyond) { return beyond(at[0]) && beyond(at[1]) && beyond(at[2]); };
    if (allBeyond([](Vector3 p) { return p.x < -1.0f; }) || allBeyond([](Vector3 p) { return p.x > 1.0f; }) ||
        allBeyond([](Vector3 p) { return p.y < -1.0f; }) || allBeyond([](Vector3 p) { return p.y > 1.0f; }) ||
        allBeyond([](Vector3 p) { return p.z < 0.0f; }) || allBeyond([](Vector3 p) { return p.z > cReach; })) {
        return;
    }
    std::vector<Corner> polygon;
    for (std::size_t i = 0; i < 3; ++i) polygon.push_back({triangle[i], Vector2(at[i].x, at[i].y) * 0.5f + 0.5f});
    polygon = clipped(polygon, [](const Corner& c) { return -c.uv.x; });
    polygon = clipped(polygon, [](const Corner& c) { return c.uv.x - 1.0f; });
    polygon = clipped(polygon, [](const Corner& c) { return -c.uv.y; });
    polygon = clipped(polygon, [](const Corner& c) { return c.uv.y - 1.0f; });
    // Nothing behind the projector: the ball it follows sits around it.
    polygon = clipped(polygon, [this](const Corner& c) { return -glm::dot(c.world - mOrigin, mForward); });
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) out.insert(out.end(), {polygon[0], polygon[i], polygon[i + 1]});
}

}  // namespace engine
