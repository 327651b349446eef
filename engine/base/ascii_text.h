#pragma once

#include <algorithm>
#include <string_view>

namespace engine {

// For protocol text (schemes, header names), where only ASCII letters fold.
// `prefix` is expected in lower case.
inline bool startsWithIgnoringCase(std::string_view text, std::string_view lowerPrefix) {
    return text.size() >= lowerPrefix.size() &&
           std::equal(lowerPrefix.begin(), lowerPrefix.end(), text.begin(), [](char p, char t) {
               return p == (t >= 'A' && t <= 'Z' ? char(t - 'A' + 'a') : t);
           });
}

}  // namespace engine
