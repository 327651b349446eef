#pragma once

#include "engine/base/ref.h"

#include <span>
#include <vector>

namespace engine {

class Canvas;

// The enabled canvases of one engine, kept by its UI module so the pointer
// pass and the raycast need not walk every scene. A canvas joins on enable
// and leaves on disable; destroyed ones read empty at once.
class CanvasRegistry {
public:
    void add(Canvas& canvas);
    void remove(Canvas& canvas);
    // In the order they joined; an entry whose canvas was destroyed since
    // the last add or remove reads null. Allocates nothing.
    std::span<const Ref<Canvas>> canvases() const { return mCanvases; }

private:
    std::vector<Ref<Canvas>> mCanvases;
};

}  // namespace engine
