#pragma once

#include <cstddef>
#include <string_view>

namespace engine::detail {

inline constexpr char32_t cReplacementCharacter = 0xFFFD;

// The code point starting at `pos`, moving `pos` past it. A byte that does not
// start a well-formed sequence (stray continuation, truncated, overlong,
// encoded surrogate, above U+10FFFF) reads as U+FFFD and moves one byte.
// `pos` must be before the end.
char32_t decodeUtf8(std::string_view text, std::size_t& pos);

}  // namespace engine::detail
