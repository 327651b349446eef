#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

#include <cstdint>

namespace tw {

class BezierCurve;

// Connected handles mirror each other; Broken ones are independent.
#define TW_HANDLE_STYLE_MEMBERS(X) X(Connected, 0) X(Broken) X(None)
TW_ENUM(HandleStyle, std::int32_t, TW_HANDLE_STYLE_MEMBERS)

// One anchor of a curve: its object's world position and two handles,
// offsets in the anchor's local frame (handle1 incoming, handle2 outgoing).
// A handle counts when it is not the zero offset.
class BezierPoint : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<BezierPoint>& r);

    // A handle this close to zero (squared) counts as absent.
    static constexpr float cHandleEpsilon = 1e-10f;

    BezierCurve* curve() const { return _curve.get(); }
    // Leaves the old curve and joins the end of the new one's anchors.
    void setCurve(BezierCurve* curve);
    // For a curve that lists the point already.
    void attachTo(BezierCurve& curve) { _curve = &curve; }

    engine::Vector3 position() const;
    void setPosition(engine::Vector3 position);
    engine::Vector3 localPosition() const;
    void setLocalPosition(engine::Vector3 position);

    engine::Vector3 handle1() const { return _handle1; }
    engine::Vector3 handle2() const { return _handle2; }
    void setHandle1(engine::Vector3 offset) { setHandle(_handle1, _handle2, offset); }
    void setHandle2(engine::Vector3 offset) { setHandle(_handle2, _handle1, offset); }
    engine::Vector3 globalHandle1() const;
    engine::Vector3 globalHandle2() const;
    void setGlobalHandle1(engine::Vector3 world);
    void setGlobalHandle2(engine::Vector3 world);
    static bool isPresent(engine::Vector3 handle);

    HandleStyle handleStyle = HandleStyle::Connected;

protected:
    void awake() override;
    // Marks a clean curve dirty once the anchor has moved.
    void update() override;

private:
    void setHandle(engine::Vector3& changed, engine::Vector3& other, engine::Vector3 offset);

    engine::Ref<BezierCurve> _curve;
    engine::Vector3 _handle1{0.0f};
    engine::Vector3 _handle2{0.0f};
    engine::Vector3 lastPosition{0.0f};  // where it last marked its curve
};

}  // namespace tw
