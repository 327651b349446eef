#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/scene/component_cache.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class CanvasScaler;
class RectTransform;

#define TW_CANVAS_RENDER_MODE_MEMBERS(X) X(ScreenSpaceOverlay) X(ScreenSpaceCamera) X(WorldSpace)
TW_ENUM(CanvasRenderMode, int, TW_CANVAS_RENDER_MODE_MEMBERS)

// The root of a UI tree. A screen-space root canvas covers the screen: its
// object sits at the screen centre in pixels, scaled by pixels per unit, so
// the world positions of its rects are screen pixels. Overlay canvases draw
// and take pointers above camera and world-space ones; within each group a
// higher sorting order is on top. A world-space canvas keeps its authored
// placement and its own rect, and takes pointers through its world camera.
// A canvas inside another takes part in the outer one's sorting; it only
// switches its subtree's drawing and raycasts off with its `enabled`.
class Canvas : public Component {
public:
    static void describe(FieldRegistrar<Canvas>& r);

    CanvasRenderMode renderMode() const { return mRenderMode; }
    void setRenderMode(CanvasRenderMode mode);
    bool isScreenSpace() const { return mRenderMode != CanvasRenderMode::WorldSpace; }
    int sortingOrder() const { return mSortingOrder; }
    void setSortingOrder(int order) { mSortingOrder = order; }
    // The camera object a camera canvas draws with and a world-space canvas
    // takes pointers through; may change at run time.
    SceneObject* worldCamera() const { return mWorldCamera.get(); }
    void setWorldCamera(SceneObject* camera) { mWorldCamera = camera; }

    bool isRootCanvas() const;
    // The outermost canvas this one is inside; itself when it is a root.
    const Canvas& rootCanvas() const;
    // Canvas units per screen pixel: the scaler's on this object, else 1.
    float unitsPerPixel() const;
    float scaleFactor() const { return 1.0f / unitsPerPixel(); }  // pixels per unit
    // Centred on the object: the screen in canvas units for a screen-space
    // root canvas, empty otherwise (a world-space canvas sizes itself with
    // its own RectTransform).
    UiRect rect() const;

    // Places a screen-space root canvas on the screen, then lays out its rects.
    void refresh();
    // refresh() when the screen size or the scaling changed since the last.
    void syncToScreen();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    struct Fit {
        int width = 0;  // pixels
        int height = 0;
        float unitsPerPixel = 0.0f;
        bool placed = false;
        friend bool operator==(const Fit&, const Fit&) = default;
    };
    Fit currentFit() const;

    ComponentCache<CanvasScaler> mScaler;
    ComponentCache<RectTransform> mOwnRect;
    CanvasRenderMode mRenderMode = CanvasRenderMode::ScreenSpaceOverlay;
    int mSortingOrder = 0;
    Ref<SceneObject> mWorldCamera;
    Fit mLaidOut;
};

}  // namespace engine
