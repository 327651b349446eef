#pragma once

#include "engine/render/frame.h"

#include <filesystem>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// One character drawn at one size, placed from the pen on the baseline.
// Pixels, y up.
struct Glyph {
    std::shared_ptr<const Frame> bitmap;  // white, coverage in alpha; null for no ink
    float left = 0.0f;    // ink's left edge from the pen
    float bottom = 0.0f;  // ink's lower edge from the baseline
    float advance = 0.0f;  // the font's own advance
    bool missing = false;  // no font has it: drawn as a hollow box
};

// Glyphs rasterised with stb_truetype from the packaged fonts: DejaVu Sans,
// then VL Gothic for what it lacks (Japanese). Fonts are read on the first
// glyph; a missing font is reported once and its glyphs are missing.
class GlyphCache {
public:
    using Fonts = std::vector<std::filesystem::path>;  // in the order they are asked

    // Found by the build from the font packages.
    static Fonts installedFonts();

    explicit GlyphCache(Fonts fonts = installedFonts());
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // emPixels: the font size in pixels (one em).
    const Glyph& glyph(char32_t c, int emPixels);
    // Fractions of an em, from the first font that loaded (DejaVu's without).
    float ascent();

private:
    struct Font;
    void loadFonts();
    Glyph render(char32_t c, int emPixels);

    Fonts mFiles;
    std::vector<std::unique_ptr<Font>> mFonts;
    bool mLoaded = false;
    std::map<std::pair<char32_t, int>, Glyph> mGlyphs;
};

}  // namespace engine
