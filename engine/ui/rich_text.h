#pragma once

#include "engine/base/color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Text with its markup taken out. A tag is "<name>", "<name=value>" or
// "</name>", the name starting with a letter, closed by '>' before the next
// '<', line break or the end of the text. Tags are laid out, never shown:
// <color=#RRGGBB> (or #RRGGBBAA) colours the text up to its </color>, or to
// the end when it has none, as a typewriter's growing prefix needs; other
// tags are dropped. A '<' that does not open such a tag, and a colour tag
// whose value is no colour, are plain text.
struct RichText {
    struct Run {
        std::string text;
        std::optional<Color> color;  // none: the label's own colour
    };
    std::vector<Run> runs;

    std::string plainText() const;
    static RichText parse(std::string_view markup);
};

}  // namespace engine
