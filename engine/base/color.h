#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Linear RGBA in float32, each channel nominally 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Each channel byte / 255 in float32.
    static Color fromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255);
    // "#RRGGBB" (opaque) or "#RRGGBBAA", hex digits in either case. Anything
    // else is nullopt; the caller knows the file and field to report.
    static std::optional<Color> parse(std::string_view text);

    friend bool operator==(const Color&, const Color&) = default;
};

// Channel by channel, t clamped to 0..1.
Color lerp(const Color& a, const Color& b, float t);

}  // namespace engine
