#pragma once

#include <optional>
#include <string_view>

namespace engine {

struct ScreenSize {
    int width = 1080;  // pixels
    int height = 1920;
    friend bool operator==(ScreenSize, ScreenSize) = default;
};

inline constexpr int cMaxScreenSide = 16384;  // pixels; anything larger is a typo

bool isValidScreenSize(ScreenSize size);

// "WxH" in decimal pixels, e.g. "1080x1920": no signs, spaces or other
// separators, each side from 1 to cMaxScreenSide. nullopt for anything else.
std::optional<ScreenSize> parseScreenSize(std::string_view text);

}  // namespace engine
