#include "engine/base/crc32.h"

#include <array>

namespace engine {
namespace {

using Tables = std::array<std::array<std::uint32_t, 256>, 8>;

// Table k advances a byte k places further on, so eight bytes take one step
// (slicing by eight): a save check runs over a whole image, also in
// unoptimised builds.
constexpr Tables cTables = [] {
    Tables tables{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tables[0][i] = c;
    }
    for (std::size_t k = 1; k < 8; ++k) {
        for (std::size_t i = 0; i < 256; ++i) tables[k][i] = (tables[k - 1][i] >> 8) ^ tables[0][tables[k - 1][i] & 0xFFu];
    }
    return tables;
}();

std::uint32_t littleEndian32(const std::uint8_t* bytes) {
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
           std::uint32_t(bytes[3]) << 24;
}

}  // namespace

std::uint32_t crc32(std::span<const std::uint8_t> bytes) { return crc32Continue(0, bytes); }

std::uint32_t crc32Continue(std::uint32_t crc, std::span<const std::uint8_t> more) {
    const std::uint32_t* t[8];  // raw rows, so debug builds index without calls
    for (std::size_t k = 0; k < 8; ++k) t[k] = cTables[k].data();
    const std::uint8_t* byte = more.data();
    std::size_t left = more.size();
    std::uint32_t c = crc ^ 0xFFFFFFFFu;
    for (; left >= 8; left -= 8, byte += 8) {
        const std::uint32_t low = littleEndian32(byte) ^ c;
        const std::uint32_t high = littleEndian32(byte + 4);
        c = t[7][low & 0xFFu] ^ t[6][(low >> 8) & 0xFFu] ^ t[5][(low >> 16) & 0xFFu] ^ t[4][low >> 24] ^
            t[3][high & 0xFFu] ^ t[2][(high >> 8) & 0xFFu] ^ t[1][(high >> 16) & 0xFFu] ^ t[0][high >> 24];
    }
    for (; left > 0; --left, ++byte) c = t[0][(c ^ *byte) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

}  // namespace engine
