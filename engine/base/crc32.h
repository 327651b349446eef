#pragma once

#include <cstdint>
#include <span>

namespace engine {

// CRC-32 as zlib and PNG compute it (reflected, polynomial 0xEDB88320).
std::uint32_t crc32(std::span<const std::uint8_t> bytes);
// The CRC of the bytes behind `crc` followed by `more`, without a copy.
std::uint32_t crc32Continue(std::uint32_t crc, std::span<const std::uint8_t> more);

}  // namespace engine
