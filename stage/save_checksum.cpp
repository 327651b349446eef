/*
 * Computes a CRC-32 over an image as if its checksum slot held zeros, then writes it there or
 * compares it. stamp and matches share one helper, so the slot's present content never affects the
 * result.
 */
#include "stage/save_checksum.h"

#include "engine/base/crc32.h"

#include <array>
#include <cassert>

namespace tw {
namespace {

// The slot and then the data hash close every image.
constexpr std::size_t cSlotFromEnd = 8;

std::uint32_t crcWithSlotZeroed(std::span<const std::uint8_t> image) {
    // Needs at least eight bytes, or the subtraction wraps. In a 100-byte image the slot is bytes
    // 92 to 95 and the hash 96 to 99.
    const std::size_t slot = image.size() - cSlotFromEnd;
    constexpr std::array<std::uint8_t, 4> cZero{};
    std::uint32_t crc = engine::crc32(image.first(slot));
    // CRC-32 chains: continue over the zeroed slot and the hash.
    crc = engine::crc32Continue(crc, cZero);
    return engine::crc32Continue(crc, image.subspan(slot + 4));
}

}  // namespace

std::uint32_t SaveChecksum::stored(std::span<const std::uint8_t> image) {
    if (image.size() < cSlotFromEnd) return 0;
    const std::span<const std::uint8_t> slot = image.subspan(image.size() - cSlotFromEnd, 4);
    return std::uint32_t(slot[0]) | std::uint32_t(slot[1]) << 8 | std::uint32_t(slot[2]) << 16 |
           std::uint32_t(slot[3]) << 24;
}

void SaveChecksum::stamp(std::vector<std::uint8_t>& image) {
    assert(image.size() >= cSlotFromEnd);
    const std::uint32_t crc = crcWithSlotZeroed(image);
    const std::size_t slot = image.size() - cSlotFromEnd;
    // Lowest byte first, the order in which stored() puts them together again.
    for (std::size_t i = 0; i < 4; ++i) image[slot + i] = std::uint8_t(crc >> (8 * i));
}

bool SaveChecksum::matches(std::span<const std::uint8_t> image) {
    const std::uint32_t slot = stored(image);
    return slot == 0 || slot == crcWithSlotZeroed(image);
}

}  // namespace tw
