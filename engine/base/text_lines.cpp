/*
 * Cuts text into lines and strips a trailing CR as a separate step.
 */
#include "engine/base/text_lines.h"

namespace engine {

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        lines.emplace_back(text.substr(start, end - start));
        // After a final LF start equals the size, and after an unended line size + 1; both end the
        // loop.
        start = end + 1;
    }
    return lines;
}

std::string_view trimTrailingCR(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace engine
