/*
 * Parses a "WxH" text by splitting it at the first 'x', reading each side as digits and then
 * checking the range.
 */
#include "engine/input/screen_size.h"

#include <charconv>

namespace engine {
namespace {

std::optional<int> parseSide(std::string_view digits) {
    // from_chars would take a leading '-'; only digits are a side.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A side too large for an int ends here, before the range check.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

bool isValidScreenSize(ScreenSize size) {
    return size.width >= 1 && size.width <= cMaxScreenSide && size.height >= 1 && size.height <= cMaxScreenSide;
}

std::optional<ScreenSize> parseScreenSize(std::string_view text) {
    const auto separator = text.find('x');
    if (separator == std::string_view::npos) return std::nullopt;
    const auto width = parseSide(text.substr(0, separator));
    // In "10x20x30" this side is "20x30", and the second 'x' fails the digit check.
    const auto height = parseSide(text.substr(separator + 1));
    if (!width || !height) return std::nullopt;
    const ScreenSize size{*width, *height};
    // Zero is all digits, so "0x100" gets past parseSide and is refused here.
    if (!isValidScreenSize(size)) return std::nullopt;
    return size;
}

}  // namespace engine
