#pragma once

#include <map>
#include <string_view>

namespace engine {

// How far each character advances, in ems (times the font size for units).
// By default full-width characters (CJK, kana, Hangul, full-width forms
// U+FF00-FFEF) advance 1 em and everything else 0.5 em; a table of
// per-character advances overrides that. Exact in float32, so widths are
// the same on every machine.
class TextMetrics {
public:
    static const TextMetrics& standard();
    static bool isFullWidth(char32_t c);

    void setAdvance(char32_t c, float ems) { mAdvances[c] = ems; }
    float advance(char32_t c) const;

    // The widest line (split at LF) of plain text, in units.
    float width(std::string_view text, float fontSize) const;

private:
    std::map<char32_t, float> mAdvances;
};

}  // namespace engine
