#pragma once

#include "engine/base/math_types.h"

#include <vector>

namespace engine {

class ButtonBase;
class Canvas;
class CanvasRegistry;
class Graphic;
class SceneManager;
class SceneObject;

// What a screen point hits: the topmost graphic, and the button that takes
// its events (null for a graphic no button holds, which still blocks).
struct UiHit {
    Graphic* graphic = nullptr;
    ButtonBase* button = nullptr;
};

// Finds the topmost graphic under a screen point. Candidates have
// raycastTarget on, are active and enabled, sit on enabled canvases and
// contain the point; inside a button the button's touch-area test replaces
// the rect test of its own graphic and gates the others. Overlay canvases
// are above camera and world-space ones, then a higher sorting order is
// above, then what draws later (depth-first from the canvas) is above.
class UiRaycaster {
public:
    UiRaycaster(const CanvasRegistry& canvases, const SceneManager& scenes);

    UiHit raycast(Vector2 screenPoint) const;
    // Enabled root canvases, bottom first.
    std::vector<Canvas*> drawOrder() const;

    // Active, enabled and on canvases that are all enabled: drawn, and a
    // candidate for hits when it is a raycast target.
    static bool isShown(const Graphic& graphic);
    // The nearest active, enabled button on the object or above it.
    static ButtonBase* handlerOf(const SceneObject& object);

private:
    bool isCandidate(const Graphic& graphic, Vector2 screenPoint) const;

    const CanvasRegistry& mCanvases;
    const SceneManager& mScenes;
};

}  // namespace engine
