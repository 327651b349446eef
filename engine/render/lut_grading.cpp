/*
 * Replaces each pixel's colour with the one a lookup table gives, then mixes part of the original
 * back in. Red and green pick a place within a tile and blue picks the tile; the eight entries
 * around that point are interpolated.
 */
#include "engine/render/lut_grading.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

namespace engine {
namespace {

using Rgb = std::array<float, 3>;

// With n = 32, the entry for red 5, green 7, blue 2 is at pixel (2 * 32 + 5, 7) = (69, 7).
Rgb entry(const Frame& table, int n, int r, int g, int b) {
    const Frame::Pixel p = table.pixel(b * n + r, g);
    return {float(p[0]), float(p[1]), float(p[2])};
}

Rgb mix(const Rgb& a, const Rgb& b, float t) {
    return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t};
}

// Trilinear: a table of 32 has steps of over 8/255 between entries, which
// nearest lookups would show as banding even through a neutral table.
Rgb lookUp(const Frame& table, int n, const Frame::Pixel& p) {
    float at[3];
    int lo[3];
    int hi[3];
    float t[3];
    for (int c = 0; c < 3; ++c) {
        // With n = 32, a value of 128 lands at 15.56: entries 15 and 16, weight 0.56. 255 lands on
        // 31, where hi is held at 31 so it stays inside the table.
        at[c] = float(p[std::size_t(c)]) / 255.0f * float(n - 1);
        lo[c] = std::min(int(std::floor(at[c])), n - 1);
        hi[c] = std::min(lo[c] + 1, n - 1);
        t[c] = at[c] - float(lo[c]);
    }
    // Interpolates red and green within one blue tile; the last mix then joins two tiles.
    auto plane = [&](int b) {
        const Rgb low = mix(entry(table, n, lo[0], lo[1], b), entry(table, n, hi[0], lo[1], b), t[0]);
        const Rgb high = mix(entry(table, n, lo[0], hi[1], b), entry(table, n, hi[0], hi[1], b), t[0]);
        return mix(low, high, t[1]);
    };
    return mix(plane(lo[2]), plane(hi[2]), t[2]);
}

std::uint8_t toByte(float value) { return std::uint8_t(std::clamp(std::lround(value), 0L, 255L)); }

}  // namespace

int lookupTableSize(const Frame& table) {
    const int n = table.height();
    // A 1024 x 32 table gives 32. Zero means unusable, and gradeFrame asserts against it, so check
    // first.
    return n >= 2 && table.width() == n * n ? n : 0;
}

void gradeFrame(Frame& frame, const Frame& table, float blend) {
    const int n = lookupTableSize(table);
    assert(n > 0);
    const float keep = std::clamp(blend, 0.0f, 1.0f);
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            Frame::Pixel p = frame.pixel(x, y);
            const Rgb graded = lookUp(table, n, p);
            // Graded 200 over an original 100 with keep 0.25 gives 175. Alpha is left as it was.
            for (std::size_t c = 0; c < 3; ++c) p[c] = toByte(graded[c] + (float(p[c]) - graded[c]) * keep);
            frame.setPixel(x, y, p);
        }
    }
}

}  // namespace engine
