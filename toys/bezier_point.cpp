/*
 * Holds one anchor's handles and its link to a curve, and tells that curve when its kept length is
 * out of date. Handle edits go through setHandle(), which marks the curve at once, while movement
 * of the object is noticed by polling in update(). Joining and leaving go through setCurve(),
 * which keeps the curve's list and the link in step.
 */
#include "toys/bezier_point.h"

#include "engine/base/vector_math.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/transform.h"
#include "toys/bezier_curve.h"

namespace tw {
namespace {

bool differs(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return engine::lengthSquared(d) >= BezierPoint::cHandleEpsilon;
}

}  // namespace

// The limit applies to the squared length, so 1e-10 means offsets shorter than 0.00001 are absent.
bool BezierPoint::isPresent(engine::Vector3 handle) { return engine::lengthSquared(handle) >= cHandleEpsilon; }

void BezierPoint::setCurve(BezierCurve* curve) {
    // Setting the same curve again moves the point to the end of the list; null only leaves.
    if (BezierCurve* old = _curve.get()) old->RemovePoint(*this);
    _curve = curve;
    if (curve) curve->AddPoint(*this);
}

engine::Vector3 BezierPoint::position() const { return transform().position(); }
void BezierPoint::setPosition(engine::Vector3 position) { transform().setPosition(position); }
engine::Vector3 BezierPoint::localPosition() const { return transform().localPosition(); }
void BezierPoint::setLocalPosition(engine::Vector3 position) { transform().setLocalPosition(position); }

engine::Vector3 BezierPoint::globalHandle1() const { return transform().transformPoint(_handle1); }
engine::Vector3 BezierPoint::globalHandle2() const { return transform().transformPoint(_handle2); }
void BezierPoint::setGlobalHandle1(engine::Vector3 world) { setHandle1(transform().inverseTransformPoint(world)); }
void BezierPoint::setGlobalHandle2(engine::Vector3 world) { setHandle2(transform().inverseTransformPoint(world)); }

void BezierPoint::setHandle(engine::Vector3& changed, engine::Vector3& other, engine::Vector3 offset) {
    // A change below the threshold leaves the style, the other handle and the curve untouched.
    if (!differs(offset, changed)) return;
    changed = offset;
    if (handleStyle == HandleStyle::Connected) {
        other = -offset;
    } else if (handleStyle == HandleStyle::None) {
        handleStyle = HandleStyle::Broken;
    }
    if (BezierCurve* curve = _curve.get()) curve->SetDirty();
}

void BezierPoint::awake() { lastPosition = position(); }

void BezierPoint::update() {
    BezierCurve* curve = _curve.get();
    // While the curve is dirty lastPosition is not updated, so a move made then marks the curve
    // once more after its length is next read.
    if (!curve || curve->dirty()) return;
    const engine::Vector3 now = position();
    if (!differs(now, lastPosition)) return;
    curve->SetDirty();
    lastPosition = now;
}

// handleStyle: how the handles follow each other. _handle1, _handle2: the
// incoming and outgoing handle, local offsets.
void BezierPoint::describe(engine::FieldRegistrar<BezierPoint>& r) {
    r.field("handleStyle", &BezierPoint::handleStyle)
        .field("_handle1", &BezierPoint::_handle1)
        .field("_handle2", &BezierPoint::_handle2);
}

}  // namespace tw
