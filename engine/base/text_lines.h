#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Splits text tables at LF only. A CR before the LF stays in its line (see
// trimTrailingCR). A final LF ends the last line rather than starting an empty
// one, so "a\nb\n" and "a\nb" both give {"a", "b"}; "" gives no lines and
// "\n" one empty line.
std::vector<std::string> splitLines(std::string_view text);

// The line without one trailing CR, for readers of CRLF files. A view into
// `line`.
std::string_view trimTrailingCR(std::string_view line);

}  // namespace engine
