#include "engine/render/frame_renderer.h"

#include "engine/render/detail/gl_batches.h"
#include "engine/render/detail/gl_textures.h"
#include "engine/render/detail/offscreen_context.h"
#include "engine/render/lut_grading.h"

namespace engine {

FrameRenderer::FrameRenderer() = default;
FrameRenderer::~FrameRenderer() = default;

std::optional<Frame> FrameRenderer::draw(const DrawList& list, std::string& error) {
    if (list.width < 1 || list.height < 1 || list.width > cMaxSide || list.height > cMaxSide) {
        error = "a screen of " + std::to_string(list.width) + "x" + std::to_string(list.height) +
                " cannot be drawn (each side 1.." + std::to_string(cMaxSide) + ")";
        return std::nullopt;
    }
    if (!mContext) {
        mContext = std::make_unique<detail::OffscreenContext>();
        mTextures = std::make_unique<detail::GlTextures>();
    }
    Frame frame(list.width, list.height);
    if (!mContext->bind(frame.bytes().data(), frame.width(), frame.height(), error)) return std::nullopt;
    mTextures->forgetGone();
    {
        detail::GlBatches gl(frame.width(), frame.height(), *mTextures);
        gl.clear(Color::black(), false);
        for (const CameraPass& camera : list.cameras) {
            gl.clear(camera.background, camera.clearDepthOnly);
            gl.draw(camera.batches);
            if (!camera.grading) continue;
            // Grading reads the picture so far, so it happens on this side and
            // goes back in before the next camera draws over it.
            gl.finish();
            gradeFrame(frame, *camera.grading->lookup, camera.grading->blend);
            gl.put(frame);
        }
        gl.draw(list.overlay);
        gl.finish();
    }
    // The screen is opaque whatever the blending left in alpha.
    for (std::size_t at = 3; at < frame.bytes().size(); at += 4) frame.bytes()[at] = 255;
    ++mFramesDrawn;
    return frame;
}

}  // namespace engine
