/*
 * Fits a screen-space root canvas to the screen and starts the layout of the rects below it.
 * currentFit() gathers what the layout depends on, refresh() applies and remembers it, and
 * syncToScreen() compares the two to skip needless work. Enabling registers the canvas with the UI
 * module and disabling takes it out again.
 */
#include "engine/ui/canvas.h"

#include "engine/input/input_state.h"
#include "engine/loop/engine.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Canvas::setRenderMode(CanvasRenderMode mode) {
    mRenderMode = mode;
    // The mode decides whether the canvas is placed. After a switch to WorldSpace, the last
    // position and scale stay as they are.
    refresh();
}

bool Canvas::isRootCanvas() const { return &rootCanvas() == this; }

const Canvas& Canvas::rootCanvas() const {
    const Canvas* root = this;
    // Goes on to the top without stopping at the first match, so the last canvas found is the
    // outermost.
    for (const Transform* t = transform().parent(); t; t = t->parent()) {
        if (const Canvas* outer = t->sceneObject().getComponent<Canvas>()) root = outer;
    }
    return *root;
}

float Canvas::unitsPerPixel() const {
    const CanvasScaler* scaler = mScaler.get(sceneObject());
    if (!scaler || !scaler->enabled()) return 1.0f;
    const ScreenSize screen = engine().input().screen();
    return scaler->unitsPerPixel(screen.width, screen.height);
}

UiRect Canvas::rect() const {
    if (!isScreenSpace() || !isRootCanvas()) return {};
    const ScreenSize screen = engine().input().screen();
    // For example, 1080x1920 pixels at 0.5 units per pixel make 540x960 units, from (-270, -480)
    // to (270, 480).
    const Vector2 size = Vector2(float(screen.width), float(screen.height)) * unitsPerPixel();
    return {size * -0.5f, size * 0.5f};
}

void Canvas::refresh() {
    mLaidOut = currentFit();
    if (mLaidOut.placed) {
        transform().setPosition({float(mLaidOut.width) * 0.5f, float(mLaidOut.height) * 0.5f, 0.0f});
        transform().setLocalScale(scaleFactor());
    }
    // A RectTransform on the canvas object takes over the layout; without one, each direct child
    // that has one is refreshed.
    if (auto* own = mOwnRect.get(sceneObject())) {
        own->refresh();
        return;
    }
    const Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        if (auto* child = t.child(i).sceneObject().getComponent<RectTransform>()) child->refresh();
    }
}

void Canvas::syncToScreen() {
    if (currentFit() != mLaidOut) refresh();
}

void Canvas::onEnable() {
    module<UiModule>().canvases().add(*this);
    refresh();
}

void Canvas::onDisable() {
    module<UiModule>().canvases().remove(*this);
}

Canvas::Fit Canvas::currentFit() const {
    // The screen of this canvas's own engine: no look-up of the current one each frame.
    const ScreenSize screen = engine().input().screen();
    return {screen.width, screen.height, unitsPerPixel(), isScreenSpace() && isRootCanvas()};
}

void Canvas::describe(FieldRegistrar<Canvas>& r) {
    r.field("mRenderMode", &Canvas::mRenderMode)
        .field("mSortingOrder", &Canvas::mSortingOrder)
        .field("mWorldCamera", &Canvas::mWorldCamera);
}

}  // namespace engine
