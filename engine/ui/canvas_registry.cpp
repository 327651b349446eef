/*
 * Holds each canvas at most once, in join order, and drops the entries of destroyed canvases
 * whenever one is added or removed.
 */
#include "engine/ui/canvas_registry.h"

#include "engine/ui/canvas.h"

#include <algorithm>

namespace engine {

void CanvasRegistry::add(Canvas& canvas) {
    std::erase_if(mCanvases, [](const Ref<Canvas>& c) { return !c; });
    if (std::find(mCanvases.begin(), mCanvases.end(), &canvas) == mCanvases.end()) mCanvases.emplace_back(&canvas);
}

void CanvasRegistry::remove(Canvas& canvas) {
    std::erase_if(mCanvases, [&canvas](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

}  // namespace engine
