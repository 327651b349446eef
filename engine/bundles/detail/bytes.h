#pragma once

#include "engine/base/crc32.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine::detail {

using engine::crc32;
// FNV-1a, 64 bits; for file names, not for integrity.
std::uint64_t fnv1a64(std::string_view text);
// Lower-case, zero-padded to digits.
std::string hexDigits(std::uint64_t value, int digits);

inline std::span<const std::uint8_t> asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace engine::detail
