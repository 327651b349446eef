/*
 * Turns a word into a grid of ink cover, one float a pixel, by stamping glyph bitmaps from a
 * cache. Placement takes two passes: the first walks the letters to find the pen width and the
 * ink's top and bottom, the second stamps them once the centre is known. Any widening is done on
 * the finished grid, so letters that touch merge without a seam.
 */
#include "tools/pictures/lettering.h"

#include "engine/render/glyph_cache.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pictures {
namespace {

// The glyph stays the cache's own, so its entry must not move until the word is stamped.
struct Ink {
    const engine::Glyph* glyph;
    int left;  // pixels from the word's pen start
};

// One cache for every word of a run: reading the fonts is the slow part.
engine::GlyphCache& glyphCache() {
    static engine::GlyphCache cache;
    return cache;
}

// Soft max filter: each pixel takes the strongest cover within `grow`,
// spread from the inked pixels only.
std::vector<float> widened(const std::vector<float>& cover, int width, int height, float grow) {
    // The half pixel is the soft edge: grow 1 gives a reach of 2, with nearness 1 at the centre,
    // 0.5 one pixel away and 0 at two.
    const int reach = int(std::ceil(grow + 0.5f));
    const int side = 2 * reach + 1;
    std::vector<float> nearness(std::size_t(side * side));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            nearness[std::size_t((dy + reach) * side + dx + reach)] =
                std::clamp(grow + 0.5f - std::sqrt(float(dx * dx + dy * dy)), 0.0f, 1.0f);
        }
    }
    std::vector<float> out(cover.size(), 0.0f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float ink = cover[std::size_t(y * width + x)];
            if (ink <= 0.0f) continue;
            for (int dy = std::max(-reach, -y); dy <= std::min(reach, height - 1 - y); ++dy) {
                for (int dx = std::max(-reach, -x); dx <= std::min(reach, width - 1 - x); ++dx) {
                    float& o = out[std::size_t((y + dy) * width + x + dx)];
                    o = std::max(o, ink * nearness[std::size_t((dy + reach) * side + dx + reach)]);
                }
            }
        }
    }
    return out;
}

}  // namespace

std::vector<float> letteringCoverage(int width, int height, std::string_view word, float cx, float cy, float em,
                                     float grow) {
    std::vector<float> cover(std::size_t(width) * std::size_t(height), 0.0f);
    engine::GlyphCache& glyphs = glyphCache();
    const int emPixels = std::max(1, int(std::lround(em)));
    std::vector<Ink> inks;
    float pen = 0.0f;
    int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();  // y up from the baseline
    for (const char c : word) {
        const engine::Glyph& glyph = glyphs.glyph(char32_t(static_cast<unsigned char>(c)), emPixels);
        if (glyph.bitmap) {
            inks.push_back({&glyph, int(std::lround(pen + glyph.left))});
            // Both offsets grow downwards: a glyph with bottom -3 and height 20 spans -17 to 3.
            bottom = std::max(bottom, -int(std::lround(glyph.bottom)));
            top = std::min(top, -int(std::lround(glyph.bottom)) - glyph.bitmap->height());
        }
        pen += glyph.advance;
    }
    // Without ink, top and bottom still hold their start values and can't be used for centring.
    if (inks.empty()) return cover;
    const int originX = int(std::lround(cx - pen * 0.5f));
    // For cy 50 and a span of -17 to 3 the baseline is 57, and the ink fills rows 40 to 59.
    const int baseline = int(std::lround(cy - float(top + bottom) * 0.5f));
    for (const Ink& ink : inks) {
        const engine::Frame& bitmap = *ink.glyph->bitmap;
        const int lowest = baseline - int(std::lround(ink.glyph->bottom)) - 1;  // the bitmap's bottom row, y down
        for (int row = 0; row < bitmap.height(); ++row) {
            for (int col = 0; col < bitmap.width(); ++col) {
                const int x = originX + ink.left + col, y = lowest - row;
                if (x < 0 || y < 0 || x >= width || y >= height) continue;
                float& c = cover[std::size_t(y * width + x)];
                // The maximum, not a sum, keeps overlapping letters within 1.
                c = std::max(c, float(bitmap.pixel(col, row)[3]) / 255.0f);
            }
        }
    }
    return grow > 0.0f ? widened(cover, width, height, grow) : cover;
}

}  // namespace pictures
