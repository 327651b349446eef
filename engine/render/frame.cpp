/*
 * Stores a picture as one zero-filled array, four bytes a pixel. Coordinates are checked by assert
 * alone, so callers must keep them in range.
 */
#include "engine/render/frame.h"

#include <cassert>

namespace engine {

Frame::Frame(int width, int height)
    : mWidth(width), mHeight(height), mBytes(std::size_t(width) * std::size_t(height) * 4, 0) {
    assert(width >= 0 && height >= 0);
}

Frame::Pixel Frame::pixel(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < mWidth && y < mHeight);
    // At width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::size_t at = offset(x, y);
    return {mBytes[at], mBytes[at + 1], mBytes[at + 2], mBytes[at + 3]};
}

void Frame::setPixel(int x, int y, Pixel value) {
    assert(x >= 0 && y >= 0 && x < mWidth && y < mHeight);
    const std::size_t at = offset(x, y);
    for (std::size_t c = 0; c < 4; ++c) mBytes[at + c] = value[c];
}

}  // namespace engine
