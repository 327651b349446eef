#pragma once

#include "engine/base/color.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_alignment.h"
#include "engine/ui/text_metrics.h"

#include <vector>

namespace engine {

// Where each character of a label goes: its cell on its line, in the
// label's rect units from the rect's lower-left corner. Lines break at LF
// only; cells are the TextMetrics advances, so the drawn line is exactly as
// wide as the layout measured.
struct PlacedChar {
    char32_t c = 0;
    Color color;
    float x = 0.0f;         // the cell's left edge
    float baseline = 0.0f;  // y of the line's baseline
    float width = 0.0f;     // the cell's width
    bool firstOfLine = false;
    bool lastOfLine = false;
};

struct TextBox {
    float width = 0.0f;  // the rect, units
    float height = 0.0f;
    float fontSize = 0.0f;  // units per em
    TextAlignment alignment = TextAlignment::MiddleCenter;
};

class TextLayout {
public:
    static constexpr float cLineHeight = 1.2f;  // ems from one baseline to the next
    static constexpr float cBaseline = 0.95f;   // ems from a line's top down to its baseline

    // Runs without a colour take `color`.
    static std::vector<PlacedChar> place(const RichText& text, const Color& color, const TextMetrics& metrics,
                                         const TextBox& box);
};

}  // namespace engine
