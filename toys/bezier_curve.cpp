/*
 * Turns an ordered list of anchors into a path that can be measured and sampled by fraction of its
 * length. anchors() drops the ones that have gone, length() sums the segments and keeps the
 * result, and GetPointAt() uses that sum to find the segment a fraction falls in before GetPoint()
 * picks a formula from the handles. Changes to the list or the closing flag set mDirty, and the
 * next length() call recomputes and clears it.
 */
#include "toys/bezier_curve.h"

#include "engine/base/vector_math.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "toys/bezier_point.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tw {

void BezierCurve::awake() {
    for (const engine::Ref<BezierPoint>& point : points) {
        // attachTo() only stores the link; setCurve() would append the point to the list being
        // walked here and so list it twice.
        if (point) point->attachTo(*this);
    }
}

// A gone anchor is skipped, so its neighbours join directly. Positions in this list can therefore
// differ from those in points.
std::vector<const BezierPoint*> BezierCurve::anchors() const {
    std::vector<const BezierPoint*> live;
    live.reserve(points.size());
    for (const engine::Ref<BezierPoint>& point : points) {
        if (point) live.push_back(point.get());
    }
    return live;
}

void BezierCurve::setClose(bool close) {
    if (close == _close) return;
    _close = close;
    mDirty = true;
}

float BezierCurve::length() const {
    if (!mDirty) return _length;
    const std::vector<const BezierPoint*> live = anchors();
    _length = 0.0f;
    // Written as i + 1 < size() because size() - 1 would wrap to a huge count on an empty list.
    for (std::size_t i = 0; i + 1 < live.size(); ++i) _length += ApproximateLength(*live[i], *live[i + 1], resolution);
    if (_close && !live.empty()) _length += ApproximateLength(*live.back(), *live.front(), resolution);
    mDirty = false;
    return _length;
}

engine::Vector3 BezierCurve::GetPointAt(float t) const {
    const std::vector<const BezierPoint*> live = anchors();
    if (live.empty()) return engine::Vector3(0.0f);
    if (t <= 0.0f) return live.front()->position();
    if (t >= 1.0f) return live.back()->position();
    const float total = length();
    // The negated test also stops a NaN length before it is used as a divisor.
    if (live.size() < 2 || !(total > 0.0f)) return live.front()->position();
    float sum = 0.0f;
    float share = 0.0f;
    for (std::size_t i = 0; i + 1 < live.size(); ++i) {
        share = ApproximateLength(*live[i], *live[i + 1], cShareSamples) / total;
        // With shares 0.25 and 0.75 and t = 0.4, the first segment is passed (0.25 is not above
        // 0.4) and the second is sampled at (0.4 - 0.25) / 0.75 = 0.2. sum never exceeds t here,
        // so a segment of zero share cannot pass the test and is never divided by. The result is
        // the segment's curve parameter, so speed within a segment can vary.
        if (sum + share > t) return GetPoint(*live[i], *live[i + 1], (t - sum) / share);
        sum += share;
    }
    // Past the shares (they need not add up to 1): a closed curve goes on
    // along its closing segment, an open one ends at its last anchor.
    if (_close && share > 0.0f) return GetPoint(*live.back(), *live.front(), (t - sum) / share);
    return live.back()->position();
}

float BezierCurve::ApproximateLength(const BezierPoint& p1, const BezierPoint& p2, std::int32_t resolution) {
    // Keeps the division below from being by zero. A resolution of 0 or less gives one chord, the
    // straight distance between the anchors.
    const std::int32_t samples = std::max(resolution, 1);
    float total = 0.0f;
    engine::Vector3 last = p1.position();
    for (std::int32_t i = 0; i <= samples; ++i) {
        const engine::Vector3 current = GetPoint(p1, p2, float(i) / float(samples));
        total += engine::distance(last, current);
        last = current;
    }
    return total;
}

engine::Vector3 BezierCurve::GetPoint(const BezierPoint& p1, const BezierPoint& p2, float t) {
    // The segment leaves p1 by its handle2 and enters p2 by its handle1. Presence is tested on the
    // local offsets, since a world handle position says nothing about the offset being zero.
    const bool out = BezierPoint::isPresent(p1.handle2());
    const bool in = BezierPoint::isPresent(p2.handle1());
    if (out && in) return GetCubicCurvePoint(p1.position(), p1.globalHandle2(), p2.globalHandle1(), p2.position(), t);
    if (out) return GetQuadraticCurvePoint(p1.position(), p1.globalHandle2(), p2.position(), t);
    if (in) return GetQuadraticCurvePoint(p1.position(), p2.globalHandle1(), p2.position(), t);
    return GetLinearPoint(p1.position(), p2.position(), t);
}

engine::Vector3 BezierCurve::GetCubicCurvePoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                                engine::Vector3 p3, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The four weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

engine::Vector3 BezierCurve::GetQuadraticCurvePoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                                    float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

engine::Vector3 BezierCurve::GetLinearPoint(engine::Vector3 p0, engine::Vector3 p1, float t) {
    return p0 + (p1 - p0) * t;
}

engine::Vector3 BezierCurve::GetPoint(float t, std::span<const engine::Vector3> points) {
    if (points.empty()) return engine::Vector3(0.0f);
    t = std::clamp(t, 0.0f, 1.0f);
    // Needs the empty check above, as the unsigned subtraction would wrap.
    const std::size_t degree = points.size() - 1;
    // Binomials built up one factor at a time: factorials overflow early.
    double binomial = 1.0;
    engine::Vector3 result(0.0f);
    for (std::size_t i = 0; i <= degree; ++i) {
        const double weight = binomial * std::pow(double(t), double(i)) * std::pow(1.0 - double(t), double(degree - i));
        result += float(weight) * points[i];
        // Steps from one binomial to the next: for degree 3 it runs 1, 3, 3, 1. At t = 0 or 1 the
        // end weights still come out as 1 because std::pow(0, 0) is 1.
        binomial = binomial * double(degree - i) / double(i + 1);
    }
    return result;
}

// Does not check for duplicates and does not set the point's own link; setCurve() does the linking
// and calls this.
void BezierCurve::AddPoint(BezierPoint& point) {
    points.emplace_back(&point);
    mDirty = true;
}

BezierPoint& BezierCurve::AddPointAt(engine::Vector3 position) {
    engine::SceneManager& scenes = sceneObject().manager();
    engine::SceneObject& anchor = scenes.createObject("Point " + std::to_string(points.size()));
    anchor.transform().setParent(&transform(), false);
    anchor.transform().setPosition(position);
    BezierPoint& point = anchor.addComponent<BezierPoint>();
    // setCurve() also appends the point to points, so adding it here as well would list it twice.
    point.setCurve(this);
    return point;
}

void BezierCurve::RemovePoint(BezierPoint& point) {
    const auto found = std::find(points.begin(), points.end(), &point);
    if (found != points.end()) points.erase(found);
    mDirty = true;
}

// Counts gone anchors too, so the index fits operator[].
std::int32_t BezierCurve::GetPointIndex(const BezierPoint& point) const {
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i].get() == &point) return std::int32_t(i);
    }
    return -1;
}

// resolution: samples per segment for the length (below 1 counts as 1).
// _close: the curve runs on from the last anchor to the first. points: the
// anchor objects, in path order.
void BezierCurve::describe(engine::FieldRegistrar<BezierCurve>& r) {
    r.field("resolution", &BezierCurve::resolution)
        .field("_close", &BezierCurve::_close)
        .field("points", &BezierCurve::points);
}

}  // namespace tw
