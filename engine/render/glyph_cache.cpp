/*
 * Rasterises characters on demand and keeps each result by character and pixel size. The first
 * glyph or ascent request loads the fonts; render then asks them in order and takes the first that
 * has the character. Characters found in no font are cached too, marked missing.
 */
#include "engine/render/glyph_cache.h"

#include "engine/base/log.h"

#include <stb/stb_truetype.h>

#include <fstream>
#include <iterator>

namespace engine {

struct GlyphCache::Font {
    // info points into these bytes, so they must not be resized or freed while the font is in use.
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
};

GlyphCache::Fonts GlyphCache::installedFonts() { return {TW_FONT_SANS, TW_FONT_JAPANESE}; }

GlyphCache::GlyphCache(Fonts fonts) : mFiles(std::move(fonts)) {}

GlyphCache::~GlyphCache() = default;

void GlyphCache::loadFonts() {
    // Set before reading, so fonts that fail are not tried again and each is reported once.
    mLoaded = true;
    for (const std::filesystem::path& file : mFiles) {
        auto font = std::make_unique<Font>();
        std::ifstream in(file, std::ios::binary);
        font->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // An empty or unopened file gets -1 here, which keeps stb from reading a null pointer.
        const int start = font->bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(font->bytes.data(), 0);
        if (start < 0 || !stbtt_InitFont(&font->info, font->bytes.data(), start)) {
            Log::warning("[GlyphCache] font " + file.string() + " cannot be read; its characters draw as boxes");
            continue;
        }
        mFonts.push_back(std::move(font));
    }
}

float GlyphCache::ascent() {
    if (!mLoaded) loadFonts();
    if (mFonts.empty()) return 0.93f;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&mFonts.front()->info, &ascent, &descent, &gap);
    // Scaling to an em of one pixel gives a fraction: 1900 units of a 2048-unit em become about
    // 0.93.
    return float(ascent) * stbtt_ScaleForMappingEmToPixels(&mFonts.front()->info, 1.0f);
}

const Glyph& GlyphCache::glyph(char32_t c, int emPixels) {
    const auto key = std::pair{c, emPixels};
    auto found = mGlyphs.find(key);
    // Map entries do not move when others are added, so references handed out earlier stay valid.
    if (found == mGlyphs.end()) found = mGlyphs.emplace(key, render(c, emPixels)).first;
    return found->second;
}

Glyph GlyphCache::render(char32_t c, int emPixels) {
    if (!mLoaded) loadFonts();
    for (const auto& font : mFonts) {
        const int index = stbtt_FindGlyphIndex(&font->info, int(c));
        // Index 0 is stb's answer for a character the font lacks.
        if (index == 0) continue;
        const float scale = stbtt_ScaleForMappingEmToPixels(&font->info, float(emPixels));
        Glyph glyph;
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&font->info, index, &advance, &bearing);
        glyph.advance = float(advance) * scale;
        int width = 0, height = 0, x0 = 0, y0 = 0;
        unsigned char* coverage = stbtt_GetGlyphBitmap(&font->info, scale, scale, index, &width, &height, &x0, &y0);
        // A space has no ink: its bitmap stays null, but the advance set above still moves the
        // pen.
        if (coverage && width > 0 && height > 0) {
            auto bitmap = std::make_shared<Frame>(width, height);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    // stb's rows run down from the top.
                    bitmap->setPixel(x, height - 1 - y, {255, 255, 255, coverage[y * width + x]});
                }
            }
            glyph.bitmap = std::move(bitmap);
            glyph.left = float(x0);
            // y0 is the top row measured downwards from the baseline. With y0 = -10 and height 12
            // the bottom is -2, two pixels below it.
            glyph.bottom = float(-(y0 + height));
        }
        stbtt_FreeBitmap(coverage, nullptr);
        return glyph;
    }
    Glyph none;
    none.missing = true;
    return none;
}

}  // namespace engine
