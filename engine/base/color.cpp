/*
 * Builds colours from bytes or hex text and blends them; parse decodes digit pairs to bytes and
 * leaves the scaling to fromBytes.
 */
#include "engine/base/color.h"

#include "engine/base/scalar_math.h"

namespace engine {
namespace {

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// Needs two characters, which parse ensures by its length check.
std::optional<std::uint8_t> hexByte(std::string_view twoDigits) {
    std::optional<int> high = hexDigit(twoDigits[0]);
    std::optional<int> low = hexDigit(twoDigits[1]);
    if (!high || !low) return std::nullopt;
    return static_cast<std::uint8_t>(*high * 16 + *low);
}

}  // namespace

Color Color::fromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

std::optional<Color> Color::parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha starts at 255, so the short form comes out opaque.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    // Pairs start at 1, 3, 5 and, in the long form, 7; "#FF8000" gives 255, 128, 0 and the preset
    // 255.
    for (std::size_t i = 0; 1 + 2 * i < text.size(); ++i) {
        std::optional<std::uint8_t> byte = hexByte(text.substr(1 + 2 * i, 2));
        if (!byte) return std::nullopt;
        bytes[i] = *byte;
    }
    return fromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Color lerp(const Color& a, const Color& b, float t) {
    float u = clamp01(t);
    return {lerpUnclamped(a.r, b.r, u), lerpUnclamped(a.g, b.g, u), lerpUnclamped(a.b, b.b, u),
            lerpUnclamped(a.a, b.a, u)};
}

}  // namespace engine
