#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Texts are stored as UTF-8, but every length, index and prefix the game
// takes counts UTF-16 code units: one per character of the Basic Multilingual
// Plane, two (a surrogate pair) above it. Malformed UTF-8 never stops the
// count: each byte that does not start a well-formed sequence (stray
// continuation, truncated, overlong, encoded surrogate, above U+10FFFF) is one
// unit on its own, as if it had been replaced by U+FFFD.

std::size_t utf16Length(std::string_view text);

// The UTF-8 bytes of the first `units` UTF-16 units. When that count would end
// between the halves of a surrogate pair it rounds down, leaving the pair out.
// Beyond the end: the whole text.
std::string utf16Prefix(std::string_view text, std::size_t units);

// The bytes from unit `start` for `count` units. Both ends round down to a
// character boundary the way utf16Prefix does, so
// utf16Substring(t, a, n) == utf16Prefix(t, a + n) minus utf16Prefix(t, a).
std::string utf16Substring(std::string_view text, std::size_t start, std::size_t count);

}  // namespace engine
