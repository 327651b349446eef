/*
 * Hashes text to 64 bits and writes numbers as fixed-width hexadecimal.
 */
#include "engine/bundles/detail/bytes.h"

namespace engine::detail {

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
    // Fills from the right, four bits a step: 0x2F with 4 digits gives "002f". Higher digits that
    // do not fit are dropped.
    for (int i = digits - 1; i >= 0; --i, value >>= 4) text[std::size_t(i)] = cDigits[value & 0xFu];
    return text;
}

}  // namespace engine::detail
