#pragma once

#include "engine/render/detail/gl_textures.h"
#include "engine/render/draw_list.h"

#include <vector>

namespace engine::detail {

// Draws batches into the current context with the fixed pipeline.
class GlBatches {
public:
    // The context's bound buffer is width x height; textures are the context's.
    GlBatches(int width, int height, GlTextures& textures);
    GlBatches(const GlBatches&) = delete;
    GlBatches& operator=(const GlBatches&) = delete;

    void clear(const Color& background, bool depthOnly);
    void draw(const std::vector<DrawBatch>& batches);
    // Replaces the whole colour buffer with frame (depth stays).
    void put(const Frame& frame);
    // Waits for GL to write the picture into the bound buffer.
    void finish();

private:
    GlTextures& mTextures;
};

}  // namespace engine::detail
