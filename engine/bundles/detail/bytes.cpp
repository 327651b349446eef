#include "engine/bundles/detail/bytes.h"

#include <array>

namespace engine::detail {
namespace {

constexpr std::array<std::uint32_t, 256> cCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}();

}  // namespace

std::uint32_t crc32(std::span<const std::uint8_t> bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::uint8_t byte : bytes) c = cCrcTable[(c ^ byte) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::uint64_t fnv1a64(std::string_view text) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (char ch : text) {
        h ^= std::uint8_t(ch);
        h *= 0x100000001B3ull;
    }
    return h;
}

std::string hexDigits(std::uint64_t value, int digits) {
    static const char* cDigits = "0123456789abcdef";
    std::string text(std::size_t(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4) text[std::size_t(i)] = cDigits[value & 0xFu];
    return text;
}

}  // namespace engine::detail
