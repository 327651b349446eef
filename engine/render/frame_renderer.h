#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/frame.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

namespace detail {
class GlTextures;
class OffscreenContext;
}

// Rasterises draw lists with Mesa's offscreen OpenGL. The context is made
// on the first draw, so an engine that never captures never makes one.
class FrameRenderer {
public:
    static constexpr int cMaxSide = 8192;  // pixels

    FrameRenderer();
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Opaque RGBA8 of the list's size; nullopt with error when a side is
    // outside 1..cMaxSide or there is no context.
    std::optional<Frame> draw(const DrawList& list, std::string& error);

    bool hasContext() const { return mContext != nullptr; }
    int framesDrawn() const { return mFramesDrawn; }

private:
    std::unique_ptr<detail::OffscreenContext> mContext;
    std::unique_ptr<detail::GlTextures> mTextures;  // the context's; it frees them
    int mFramesDrawn = 0;
};

}  // namespace engine
