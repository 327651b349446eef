/*
 * Each setter copies the position, changes one coordinate and writes the whole vector back,
 * because editing the copy alone would not move the transform.
 */
#include "ui/ui_utility.h"

#include "engine/scene/transform.h"

namespace tw {

void UIUtility::setWorldY(engine::Transform& transform, float y) {
    engine::Vector3 p = transform.position();
    p.y = y;
    transform.setPosition(p);
}

void UIUtility::setLocalX(engine::Transform& transform, float x) {
    engine::Vector3 p = transform.localPosition();
    p.x = x;
    transform.setLocalPosition(p);
}

// A local position of (3, 5, 2) with y = 8 becomes (3, 8, 2).
void UIUtility::setLocalY(engine::Transform& transform, float y) {
    engine::Vector3 p = transform.localPosition();
    p.y = y;
    transform.setLocalPosition(p);
}

void UIUtility::setLocalZ(engine::Transform& transform, float z) {
    engine::Vector3 p = transform.localPosition();
    p.z = z;
    transform.setLocalPosition(p);
}

}  // namespace tw
