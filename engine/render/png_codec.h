#pragma once

#include "engine/render/frame.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// PNG bytes from and to frames, always RGBA8. The file's top row is the
// frame's highest.
std::vector<std::uint8_t> encodePng(const Frame& frame);

struct DecodedPng {
    std::optional<Frame> frame;
    std::string error;  // why there is no frame
};
// Pictures with a side above maxSide are refused before their pixels are
// unpacked.
DecodedPng decodePng(std::span<const std::uint8_t> bytes, int maxSide);

}  // namespace engine
