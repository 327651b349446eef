#include "engine/render/shadow_decal.h"

#include "engine/render/projector.h"
#include "engine/scene/scene_object.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A convex polygon gains at most one corner a cut; one that rounding has
// left not quite convex gains at most half its corners again, so a triangle
// through five cuts needs room for 3, 4, 6, 9, 13, then 19.
constexpr std::size_t cMaxCorners = 19;

class Polygon {
public:
    void push(const ShadowDecal::Corner& corner) { mCorners[mSize++] = corner; }
    std::size_t size() const { return mSize; }
    const ShadowDecal::Corner& operator[](std::size_t i) const { return mCorners[i]; }

private:
    std::array<ShadowDecal::Corner, cMaxCorners> mCorners;
    std::size_t mSize = 0;
};

// Keeps the part of a convex polygon where `side(corner)` is not above zero.
template <class Side>
Polygon clipped(const Polygon& polygon, Side side) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const ShadowDecal::Corner& a = polygon[i];
        const ShadowDecal::Corner& b = polygon[(i + 1) % polygon.size()];
        const float da = side(a);
        const float db = side(b);
        if (da <= 0.0f) kept.push(a);
        if ((da < 0.0f && db > 0.0f) || (da > 0.0f && db < 0.0f)) {
            const float t = da / (da - db);
            kept.push({a.world + (b.world - a.world) * t, a.uv + (b.uv - a.uv) * t});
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

bool ShadowDecal::allBeyondOneSide(std::span<const Vector3> at, float margin) {
    auto all = [&](auto beyond) { return std::all_of(at.begin(), at.end(), beyond); };
    return all([&](Vector3 p) { return p.x < -1.0f - margin; }) || all([&](Vector3 p) { return p.x > 1.0f + margin; }) ||
           all([&](Vector3 p) { return p.y < -1.0f - margin; }) || all([&](Vector3 p) { return p.y > 1.0f + margin; }) ||
           all([&](Vector3 p) { return p.z < -margin; }) || all([&](Vector3 p) { return p.z > cReach + margin; });
}

std::optional<ShadowDecal::Box> ShadowDecal::boundsOf(std::span<const Vector3> points) {
    if (points.empty()) return std::nullopt;
    Box box{points.front(), points.front()};
    for (const Vector3& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return std::nullopt;
        box.min = glm::min(box.min, p);
        box.max = glm::max(box.max, p);
    }
    return box;
}

bool ShadowDecal::mayCover(const Box& box) const {
    std::array<Vector3, 8> at;
    float farthest = 0.0f;
    for (std::size_t i = 0; i < at.size(); ++i) {
        const Vector3 corner(i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                             i & 4 ? box.max.z : box.min.z);
        at[i] = local(corner);
        farthest = std::max(farthest, glm::length(corner - mOrigin));
    }
    // Rounding may put a vertex on the box's face a hair beyond where its
    // corners land; far more than that hair is left, so no triangle that
    // cover() would keep is refused here.
    const float margin = 1e-3f * (1.0f + farthest / mHalfSize);
    return !allBeyondOneSide(at, margin);
}

void ShadowDecal::cover(const std::array<Vector3, 3>& triangle, bool twoSided, std::vector<Corner>& out) const {
    // Anticlockwise on screen seen from the front (see MeshBuilder::triangle).
    const Vector3 normal = glm::cross(triangle[2] - triangle[0], triangle[1] - triangle[0]);
    std::array<Vector3, 3> at;
    for (std::size_t i = 0; i < 3; ++i) at[i] = local(triangle[i]);
    const float facing = glm::dot(normal, mForward);
    if (std::abs(facing) <= 1e-3f * glm::length(normal) || (!twoSided && facing > 0.0f)) return;
    if (allBeyondOneSide(at, 0.0f)) return;
    Polygon polygon;
    for (std::size_t i = 0; i < 3; ++i) polygon.push({triangle[i], Vector2(at[i].x, at[i].y) * 0.5f + 0.5f});
    polygon = clipped(polygon, [](const Corner& c) { return -c.uv.x; });
    polygon = clipped(polygon, [](const Corner& c) { return c.uv.x - 1.0f; });
    polygon = clipped(polygon, [](const Corner& c) { return -c.uv.y; });
    polygon = clipped(polygon, [](const Corner& c) { return c.uv.y - 1.0f; });
    // Nothing behind the projector: the ball it follows sits around it.
    polygon = clipped(polygon, [this](const Corner& c) { return -glm::dot(c.world - mOrigin, mForward); });
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) out.insert(out.end(), {polygon[0], polygon[i], polygon[i + 1]});
}

}  // namespace engine
