#pragma once

#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tw {

class BezierPoint;

// A smooth path through its anchors, in path order: between two anchors a
// cubic, quadratic or straight segment, as their handles say. Lengths are
// polylines through samples; the length is kept until the curve is dirty.
class BezierCurve : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<BezierCurve>& r);

    // Samples per segment when fractions are walked, whatever `resolution`.
    static constexpr int cShareSamples = 10;

    // The world point at fraction t of the length; the ends outside 0..1.
    // Under two anchors, or with no length, the first anchor; no anchor at
    // all gives the origin.
    engine::Vector3 GetPointAt(float t) const;
    float length() const;

    // Polyline length of the segment through resolution + 1 samples (at
    // least 2).
    static float ApproximateLength(const BezierPoint& p1, const BezierPoint& p2, std::int32_t resolution);
    static engine::Vector3 GetPoint(const BezierPoint& p1, const BezierPoint& p2, float t);
    static engine::Vector3 GetCubicCurvePoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                              engine::Vector3 p3, float t);
    static engine::Vector3 GetQuadraticCurvePoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                                  float t);
    // Not clamped: t outside 0..1 extrapolates.
    static engine::Vector3 GetLinearPoint(engine::Vector3 p0, engine::Vector3 p1, float t);
    // The Bezier point of degree count − 1 over all of points; t clamped.
    static engine::Vector3 GetPoint(float t, std::span<const engine::Vector3> points);

    void SetDirty() { mDirty = true; }
    bool dirty() const { return mDirty; }
    bool close() const { return _close; }
    void setClose(bool close);

    std::int32_t pointCount() const { return std::int32_t(points.size()); }
    // Null when that anchor has gone.
    BezierPoint* operator[](std::int32_t index) const { return points[std::size_t(index)].get(); }
    void AddPoint(BezierPoint& point);
    // A new anchor object "Point N" under the curve, at a world position.
    BezierPoint& AddPointAt(engine::Vector3 position);
    void RemovePoint(BezierPoint& point);
    std::int32_t GetPointIndex(const BezierPoint& point) const;
    std::vector<engine::Ref<BezierPoint>> GetAnchorPoints() const { return points; }

    std::int32_t resolution = 30;  // samples per segment for the length

protected:
    // The listed anchors learn their curve.
    void awake() override;

private:
    // The anchors that still exist, in order.
    std::vector<const BezierPoint*> anchors() const;

    // Reading the length cleans the cache, hence mutable.
    mutable bool mDirty = true;
    bool _close = false;
    mutable float _length = 0.0f;
    std::vector<engine::Ref<BezierPoint>> points;
};

}  // namespace tw
