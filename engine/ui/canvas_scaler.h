#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/math_types.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

namespace engine {

#define TW_CANVAS_SCALE_MODE_MEMBERS(X) X(Expand) X(MatchHeight)
TW_ENUM(CanvasScaleMode, int, TW_CANVAS_SCALE_MODE_MEMBERS)

// Sizes the canvas on its object for a reference screen. Expand keeps the
// whole reference visible: units per pixel = max(refW / W, refH / H), so a
// thin screen gains height and a wide one gains width. MatchHeight keeps the
// reference height: units per pixel = refH / H.
class CanvasScaler : public Component {
public:
    static void describe(FieldRegistrar<CanvasScaler>& r);

    CanvasScaleMode scaleMode() const { return mScaleMode; }
    void setScaleMode(CanvasScaleMode mode);
    Vector2 referenceResolution() const { return mReferenceResolution; }  // pixels
    void setReferenceResolution(Vector2 resolution);

    // For a screen of width x height pixels.
    float unitsPerPixel(int width, int height) const;

protected:
    void onEnable() override { refreshCanvas(); }
    void onDisable() override { refreshCanvas(); }

private:
    void refreshCanvas();

    CanvasScaleMode mScaleMode = CanvasScaleMode::Expand;
    Vector2 mReferenceResolution{640.0f, 1136.0f};
};

}  // namespace engine
