#pragma once

#include "engine/base/math_types.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/scene/component_cache.h"
#include "engine/ui/rect_fields.h"
#include "engine/ui/ui_rect.h"

#include <array>
#include <optional>

namespace engine {

class Canvas;

// The layout of a UI object inside its parent's rect, in canvas units. The
// object's Transform is kept in step: its local x and y are the pivot's place
// in the parent rect (z is left alone), so world positions, and on a
// screen-space canvas screen pixels, come from the Transform as usual.
// The anchored position and the Transform's x and y are one position seen two
// ways: move the object through either and the other follows, and a parent
// resize or a screen change keeps the move relative to the anchors.
// Rotation about z and scale live on the Transform itself; the accessors here
// pass through.
class RectTransform : public Component {
public:
    static void describe(FieldRegistrar<RectTransform>& r);

    Vector2 anchorMin() const { return mAnchorMin; }
    void setAnchorMin(Vector2 anchor);
    Vector2 anchorMax() const { return mAnchorMax; }
    void setAnchorMax(Vector2 anchor);
    // 0..1 over the rect's own size; the point the rect is placed and turned by.
    Vector2 pivot() const { return mPivot; }
    void setPivot(Vector2 pivot);
    // The pivot's offset from its reference point between the anchors.
    Vector2 anchoredPosition() const;
    void setAnchoredPosition(Vector2 position);
    // The size beyond the anchors' span: the plain size when the anchors meet.
    Vector2 sizeDelta() const { return mSizeDelta.value; }
    void setSizeDelta(Vector2 size);
    // The lower-left and upper-right corners' offsets from their anchors.
    Vector2 offsetMin() const;
    void setOffsetMin(Vector2 offset);
    Vector2 offsetMax() const;
    void setOffsetMax(Vector2 offset);

    float rotationZ() const;  // degrees, [0, 360)
    void setRotationZ(float degrees);
    Vector3 localScale() const;
    void setLocalScale(Vector3 scale);

    // Local space, relative to the pivot.
    UiRect rect() const;
    // Lower-left, upper-left, upper-right, lower-right, in world space.
    std::array<Vector3, 4> worldCorners() const;

    // Places the Transform from the current values, then the child rects,
    // which depend on this rect. Setters call it; so does the canvas.
    void refresh();

protected:
    void awake() override;

private:
    // A root screen-space canvas sets this rect to the screen and places itself.
    bool drivenByCanvas() const;
    std::optional<UiRect> parentRect() const;
    // The pivot's place in the parent rect for a zero anchored position.
    Vector2 referencePoint() const;
    int parentId() const;  // 0 for a root
    void applyAuthoredOffsets();

    ComponentCache<Canvas> mOwnCanvas;
    ComponentCache<RectTransform> mParentRect;
    ComponentCache<Canvas> mParentCanvas;
    Vector2 mAnchorMin{0.5f};
    Vector2 mAnchorMax{0.5f};
    Vector2 mPivot{0.5f};
    RectPosition mPosition;
    // The parent the Transform was placed under. Reparenting moves the local
    // position as the Transform was asked to, so it is read against the new
    // parent. A copy starts without one and keeps its anchored position.
    std::optional<int> mPlacedUnder;
    RectSize mSizeDelta;
    RectOffset mOffsetMin;  // data only; see RectOffset
    RectOffset mOffsetMax;
};

}  // namespace engine
