#pragma once

#include <string_view>

namespace engine {

// The only axes there are; headless they read 0 unless a script sets them.
inline constexpr std::string_view cAxisScrollWheel = "Mouse ScrollWheel";
inline constexpr std::string_view cAxisMouseX = "Mouse X";
inline constexpr std::string_view cAxisMouseY = "Mouse Y";

constexpr bool isKnownAxis(std::string_view name) {
    return name == cAxisScrollWheel || name == cAxisMouseX || name == cAxisMouseY;
}

}  // namespace engine
