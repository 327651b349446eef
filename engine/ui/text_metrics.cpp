#include "engine/ui/text_metrics.h"

#include "engine/ui/detail/utf8_decoder.h"

#include <algorithm>

namespace engine {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// Wide and full-width East Asian blocks.
constexpr Range cFullWidth[] = {
    {0x1100, 0x115F},   // Hangul Jamo leading consonants
    {0x2E80, 0x303E},   // CJK radicals, symbols and punctuation
    {0x3041, 0x33FF},   // kana, bopomofo, compatibility Jamo, CJK compatibility
    {0x3400, 0x4DBF},   // CJK extension A
    {0x4E00, 0x9FFF},   // CJK unified ideographs
    {0xA000, 0xA4CF},   // Yi
    {0xAC00, 0xD7A3},   // Hangul syllables
    {0xF900, 0xFAFF},   // CJK compatibility ideographs
    {0xFE30, 0xFE4F},   // CJK compatibility forms
    {0xFF00, 0xFFEF},   // half-width and full-width forms, all counted full
    {0x20000, 0x3FFFD}, // CJK extensions B and beyond
};

}  // namespace

const TextMetrics& TextMetrics::standard() {
    static const TextMetrics metrics;
    return metrics;
}

bool TextMetrics::isFullWidth(char32_t c) {
    return std::any_of(std::begin(cFullWidth), std::end(cFullWidth),
                       [c](const Range& r) { return c >= r.first && c <= r.last; });
}

float TextMetrics::advance(char32_t c) const {
    const auto found = mAdvances.find(c);
    if (found != mAdvances.end()) return found->second;
    return isFullWidth(c) ? 1.0f : 0.5f;
}

float TextMetrics::width(std::string_view text, float fontSize) const {
    float widest = 0.0f;
    float line = 0.0f;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = detail::decodeUtf8(text, pos);
        if (c == U'\n') {
            widest = std::max(widest, line);
            line = 0.0f;
        } else {
            line += advance(c);
        }
    }
    return std::max(widest, line) * fontSize;
}

}  // namespace engine
