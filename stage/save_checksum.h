#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tw {

// A CRC-32 over a whole save image, kept in the image's last reserved slot
// (the int32 just before the data hash) and computed with that slot zeroed.
// The data hash sees only a few fields; this sees every bit. A slot holding
// 0 marks an image from before the checksum, which is not checked.
class SaveChecksum {
public:
    // `image` ends at its data hash.
    static void stamp(std::vector<std::uint8_t>& image);
    // True when the slot is 0 or holds the image's CRC.
    static bool matches(std::span<const std::uint8_t> image);
    static std::uint32_t stored(std::span<const std::uint8_t> image);
};

}  // namespace tw
