#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

// An RGBA8 picture: a drawn screen, a decoded image or a lookup table. Rows
// run from the bottom up, like screen points, so pixel(x, y) takes the same
// coordinates a touch has.
class Frame {
public:
    using Pixel = std::array<std::uint8_t, 4>;

    Frame() = default;
    // Transparent black.
    Frame(int width, int height);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    bool empty() const { return mWidth == 0 || mHeight == 0; }

    Pixel pixel(int x, int y) const;
    void setPixel(int x, int y, Pixel value);

    // width * height * 4 bytes, bottom row first.
    std::vector<std::uint8_t>& bytes() { return mBytes; }
    const std::vector<std::uint8_t>& bytes() const { return mBytes; }

private:
    std::size_t offset(int x, int y) const { return (std::size_t(y) * std::size_t(mWidth) + std::size_t(x)) * 4; }

    int mWidth = 0;
    int mHeight = 0;
    std::vector<std::uint8_t> mBytes;
};

}  // namespace engine
