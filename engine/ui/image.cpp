/*
 * Clamps the fill share, fits the rect to the sprite and registers the image's fields after those
 * shared by graphics.
 */
#include "engine/ui/image.h"

#include "engine/base/log.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace engine {

void Image::setFillAmount(float amount) { mFillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::setNativeSize() {
    RectTransform* rect = rectTransform();
    if (mSprite.empty() || !rect) {
        Log::warning("[Image] '" + sceneObject().name() + "': setNativeSize needs a sprite and a RectTransform");
        return;
    }
    // When the anchors meet, the size delta is the whole size, so a 64 x 32 sprite gives a 64 x 32
    // rect; stretched anchors add their span to it.
    rect->setSizeDelta({float(mSprite.width), float(mSprite.height)});
}

void Image::describe(FieldRegistrar<Image>& r) {
    describeGraphic(r);
    r.field("mSprite", &Image::mSprite).field("mFillAmount", &Image::mFillAmount);
}

}  // namespace engine
