#pragma once

#include "engine/render/draw_list.h"

#include <map>
#include <vector>

namespace engine::detail {

// Draws batches into the current context with the fixed pipeline. Textures
// are uploaded once per picture and freed with this object.
class GlBatches {
public:
    // The context's bound buffer is width x height.
    GlBatches(int width, int height);
    ~GlBatches();
    GlBatches(const GlBatches&) = delete;
    GlBatches& operator=(const GlBatches&) = delete;

    void clear(const Color& background, bool depthOnly);
    void draw(const std::vector<DrawBatch>& batches);
    // Replaces the whole colour buffer with frame (depth stays).
    void put(const Frame& frame);
    // Waits for GL to write the picture into the bound buffer.
    void finish();

private:
    unsigned textureOf(const Frame& picture);

    std::map<const Frame*, unsigned> mTextures;
};

}  // namespace engine::detail
