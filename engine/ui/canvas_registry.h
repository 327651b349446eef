#pragma once

#include "engine/base/ref.h"

#include <vector>

namespace engine {

class Canvas;
class SceneManager;

// The enabled canvases of one scene manager, so the UI module can find them
// without walking every scene. A canvas joins on enable and leaves on
// disable; destroyed ones read empty at once.
class CanvasRegistry {
public:
    explicit CanvasRegistry(const SceneManager& manager);
    ~CanvasRegistry();
    CanvasRegistry(const CanvasRegistry&) = delete;
    CanvasRegistry& operator=(const CanvasRegistry&) = delete;

    // Null when no UI module serves that manager.
    static CanvasRegistry* of(const SceneManager& manager);

    void add(Canvas& canvas);
    void remove(Canvas& canvas);
    // Live members, in the order they joined.
    std::vector<Canvas*> canvases() const;

private:
    const SceneManager& mManager;
    std::vector<Ref<Canvas>> mCanvases;
};

}  // namespace engine
