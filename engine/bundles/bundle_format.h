#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

// The packed bundle, little-endian:
//   "TWBU"                magic
//   u16                   format version
//   u16                   entry count
//   u32                   payload bytes: exactly the rest of the file
//   u32                   CRC-32 of the payload
//   payload, per entry:   u8 type, u16 name bytes, name, u32 data bytes, data
struct BundleFormat {
    static constexpr std::array<std::uint8_t, 4> cMagic{'T', 'W', 'B', 'U'};
    static constexpr std::uint16_t cVersion = 1;
    static constexpr std::size_t cHeaderBytes = 16;
    static constexpr std::size_t cMaxEntries = 1024;
    static constexpr std::size_t cMaxNameBytes = 128;
    static constexpr std::size_t cMaxEntryBytes = 4u << 20;  // the scene file's own cap
    static constexpr std::size_t cMaxBundleBytes = 32u << 20;
};

}  // namespace engine
