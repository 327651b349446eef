/*
 * Places a label's characters in two passes over its runs: the first counts line feeds to fix the
 * height of the block and so the first baseline, the second decodes characters and moves a pen
 * along each line. Lines start at x = 0 and are shifted by alignLine once their width is known, at
 * each LF and again after the last run.
 */
#include "engine/render/text_layout.h"

#include "engine/ui/detail/utf8_decoder.h"

namespace engine {
namespace {

// The alignment's number is a cell in a 3 by 3 grid: 5 gives column 2 and row 1.
int column(TextAlignment a) { return int(a) % 3; }  // left, centre, right
int row(TextAlignment a) { return int(a) / 3; }     // upper, middle, lower

void alignLine(std::vector<PlacedChar>& chars, std::size_t first, float lineWidth, const TextBox& box) {
    // Negative when the line is wider than the box; a centred line then sticks out on both sides.
    const float slack = box.width - lineWidth;
    const float shift = column(box.alignment) == 0 ? 0.0f : column(box.alignment) == 1 ? slack * 0.5f : slack;
    for (std::size_t i = first; i < chars.size(); ++i) chars[i].x += shift;
    // An empty line has added no characters, so back() would mark the line before it.
    if (first < chars.size()) {
        chars[first].firstOfLine = true;
        chars.back().lastOfLine = true;
    }
}

}  // namespace

std::vector<PlacedChar> TextLayout::place(const RichText& text, const Color& color, const TextMetrics& metrics,
                                          const TextBox& box) {
    int lines = 1;
    for (const RichText::Run& run : text.runs) {
        for (char ch : run.text) lines += ch == '\n' ? 1 : 0;
    }
    const float blockHeight = float(lines) * cLineHeight * box.fontSize;
    const float slack = box.height - blockHeight;
    // y grows upwards: height 100, font size 20 and one middle line give slack 76, top 62 and
    // baseline 43.
    const float top = box.height - (row(box.alignment) == 0 ? 0.0f : row(box.alignment) == 1 ? slack * 0.5f : slack);

    std::vector<PlacedChar> chars;
    std::size_t lineStart = 0;
    float pen = 0.0f;
    float baseline = top - cBaseline * box.fontSize;
    for (const RichText::Run& run : text.runs) {
        const Color runColor = run.color.value_or(color);
        // decodeUtf8 moves pos on, so the loop has no step.
        for (std::size_t pos = 0; pos < run.text.size();) {
            const char32_t c = detail::decodeUtf8(run.text, pos);
            if (c == U'\n') {
                alignLine(chars, lineStart, pen, box);
                lineStart = chars.size();
                pen = 0.0f;
                baseline -= cLineHeight * box.fontSize;
                continue;
            }
            const float width = metrics.advance(c) * box.fontSize;
            chars.push_back({.c = c, .color = runColor, .x = pen, .baseline = baseline, .width = width});
            pen += width;
        }
    }
    alignLine(chars, lineStart, pen, box);
    return chars;
}

}  // namespace engine
