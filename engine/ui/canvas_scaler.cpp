/*
 * Turns a reference resolution and a mode into canvas units per screen pixel, and refreshes the
 * canvas on the same object after a setter changes either.
 */
#include "engine/ui/canvas_scaler.h"

#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

#include <algorithm>

namespace engine {

void CanvasScaler::setScaleMode(CanvasScaleMode mode) {
    mScaleMode = mode;
    refreshCanvas();
}

void CanvasScaler::setReferenceResolution(Vector2 resolution) {
    mReferenceResolution = resolution;
    refreshCanvas();
}

float CanvasScaler::unitsPerPixel(int width, int height) const {
    const float byHeight = mReferenceResolution.y / float(height);
    if (mScaleMode == CanvasScaleMode::MatchHeight) return byHeight;
    // The larger ratio wins, so neither axis shows less than the reference: 640 x 1136 on a 1280 x
    // 1420 screen gives max(0.5, 0.8) = 0.8, a canvas of 1024 x 1136.
    return std::max(mReferenceResolution.x / float(width), byHeight);
}

void CanvasScaler::refreshCanvas() {
    if (Canvas* canvas = getComponent<Canvas>(); canvas && canvas->isActiveAndEnabled()) canvas->refresh();
}

void CanvasScaler::describe(FieldRegistrar<CanvasScaler>& r) {
    r.field("mScaleMode", &CanvasScaler::mScaleMode)
        .field("mReferenceResolution", &CanvasScaler::mReferenceResolution);
}

}  // namespace engine
