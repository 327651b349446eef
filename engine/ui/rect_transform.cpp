/*
 * Lays a rect out inside its parent's and writes the result to the Transform's local x and y.
 * Layout setters change a stored value and call refresh, which reads the anchored position back,
 * adds it to a newly computed reference point and goes on to the child rects. The point and parent
 * of the last placement are kept, so a move made on the Transform can be told from the stored
 * offset. A rect's size is worked out from its parent on each call, not stored.
 */
#include "engine/ui/rect_transform.h"

#include "engine/base/quaternion_math.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine {

void RectTransform::describe(FieldRegistrar<RectTransform>& r) {
    r.field("mAnchorMin", &RectTransform::mAnchorMin)
        .field("mAnchorMax", &RectTransform::mAnchorMax)
        .field("mPivot", &RectTransform::mPivot)
        .field("mAnchoredPosition", &RectTransform::mPosition)
        .field("mSizeDelta", &RectTransform::mSizeDelta)
        .field("mOffsetMin", &RectTransform::mOffsetMin)
        .field("mOffsetMax", &RectTransform::mOffsetMax);
}

void RectTransform::setAnchorMin(Vector2 anchor) {
    mAnchorMin = anchor;
    refresh();
}

void RectTransform::setAnchorMax(Vector2 anchor) {
    mAnchorMax = anchor;
    refresh();
}

void RectTransform::setPivot(Vector2 pivot) {
    mPivot = pivot;
    refresh();
}

Vector2 RectTransform::anchoredPosition() const {
    // Not placed since it was set, so the Transform has nothing to say and the stored offset
    // stands.
    if (!mPosition.placedFrom) return mPosition.anchored;
    const Vector3 local = transform().localPosition();
    // Under a different parent the old reference point no longer applies, so the local position is
    // measured from the new one.
    if (mPlacedUnder && *mPlacedUnder != parentId()) return Vector2(local) - referencePoint();
    const Vector2 from = *mPosition.placedFrom;
    const Vector2 placed = from + mPosition.anchored;
    Vector2 anchored = mPosition.anchored;
    // Per axis, so moving x alone leaves y exact.
    for (int c = 0; c < 2; ++c) {
        // Exact comparison works because refresh wrote this same sum. With a reference of 100 and
        // a stored 20, a Transform still at 120 reads 20; moved to 150 it reads 50.
        if (local[c] != placed[c]) anchored[c] = local[c] - from[c];
    }
    return anchored;
}

void RectTransform::setAnchoredPosition(Vector2 position) {
    // Clearing the reference point makes refresh take this value instead of the Transform's
    // present place.
    mPosition = {position, std::nullopt};
    refresh();
}

void RectTransform::setSizeDelta(Vector2 size) {
    mSizeDelta.value = size;
    refresh();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - mSizeDelta.value * mPivot; }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + mSizeDelta.value * (Vector2(1.0f) - mPivot);
}

void RectTransform::setOffsetMin(Vector2 offset) {
    // Read before the size changes, since the opposite corner is derived from it. With corners at
    // -50 and 50 and pivot 0.5, a new low of -30 gives size 80 and position -30 + 40 = 10.
    const Vector2 keep = offsetMax();
    mSizeDelta.value = keep - offset;
    setAnchoredPosition(offset + mSizeDelta.value * mPivot);
}

void RectTransform::setOffsetMax(Vector2 offset) {
    const Vector2 keep = offsetMin();
    mSizeDelta.value = offset - keep;
    setAnchoredPosition(keep + mSizeDelta.value * mPivot);
}

float RectTransform::rotationZ() const { return eulerAngles(transform().localRotation()).z; }

void RectTransform::setRotationZ(float degrees) { transform().setLocalRotation(euler(0.0f, 0.0f, degrees)); }

Vector3 RectTransform::localScale() const { return transform().localScale(); }

void RectTransform::setLocalScale(Vector3 scale) { transform().setLocalScale(scale); }

UiRect RectTransform::rect() const {
    if (drivenByCanvas()) return mOwnCanvas.get(sceneObject())->rect();
    Vector2 size = mSizeDelta.value;
    // A parent 400 wide with anchors 0 and 1 and a delta of -20 gives 380; without a parent rect
    // the delta is the whole size.
    if (const std::optional<UiRect> parent = parentRect()) size += parent->size() * (mAnchorMax - mAnchorMin);
    const Vector2 min = -mPivot * size;
    return {min, min + size};
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    const UiRect r = rect();
    const Transform& t = transform();
    return {t.transformPoint({r.min.x, r.min.y, 0.0f}), t.transformPoint({r.min.x, r.max.y, 0.0f}),
            t.transformPoint({r.max.x, r.max.y, 0.0f}), t.transformPoint({r.max.x, r.min.y, 0.0f})};
}

void RectTransform::refresh() {
    if (!drivenByCanvas()) {
        // Must come before mPosition and mPlacedUnder are overwritten, as it compares the
        // Transform with the last placement.
        const Vector2 anchored = anchoredPosition();
        const Vector2 from = referencePoint();
        mPosition = {anchored, from};
        mPlacedUnder = parentId();
        const Vector2 xy = from + anchored;
        transform().setLocalPosition({xy.x, xy.y, transform().localPosition().z});
    }
    // Reached for a canvas-driven rect too: it is not placed here, but its children still depend
    // on its size.
    const Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        if (auto* child = t.child(i).sceneObject().getComponent<RectTransform>()) child->refresh();
    }
}

void RectTransform::awake() {
    // Edge offsets become position and size first, so that refresh places the final values.
    applyAuthoredOffsets();
    refresh();
}

bool RectTransform::drivenByCanvas() const {
    const Canvas* canvas = mOwnCanvas.get(sceneObject());
    return canvas && canvas->isRootCanvas() && canvas->isScreenSpace();
}

std::optional<UiRect> RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    if (!parent) return std::nullopt;
    const SceneObject& above = parent->sceneObject();
    // Only the direct parent is asked, and its RectTransform goes before its canvas.
    if (const RectTransform* rect = mParentRect.get(above)) return rect->rect();
    if (const Canvas* canvas = mParentCanvas.get(above)) return canvas->rect();
    return std::nullopt;
}

Vector2 RectTransform::referencePoint() const {
    const std::optional<UiRect> parent = parentRect();
    if (!parent) return Vector2(0.0f);
    const Vector2 anchorLow = parent->min + parent->size() * mAnchorMin;
    const Vector2 anchorHigh = parent->min + parent->size() * mAnchorMax;
    // The pivot picks the point between the anchors: from -200 to 200 with pivot 0.25 it is -100.
    return anchorLow + (anchorHigh - anchorLow) * mPivot;
}

int RectTransform::parentId() const {
    const Transform* parent = transform().parent();
    return parent ? parent->sceneObject().id() : 0;
}

void RectTransform::applyAuthoredOffsets() {
    // Both corners first, so each conversion sees the other's authored value.
    const std::optional<Vector2> low = mOffsetMin.value;
    const std::optional<Vector2> high = mOffsetMax.value;
    if (!low && !high) return;
    mOffsetMin.value.reset();
    mOffsetMax.value.reset();
    // A corner not given keeps its present place, so both are read before the size changes. With
    // size 100, pivot 0.5 and position 0, a low of -30 alone keeps the high at 50 and gives size
    // 80.
    const Vector2 min = low.value_or(offsetMin());
    const Vector2 max = high.value_or(offsetMax());
    mSizeDelta.value = max - min;
    mPosition = {min + mSizeDelta.value * mPivot, std::nullopt};
}

}  // namespace engine
