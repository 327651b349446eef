/*
 * Counts and cuts UTF-8 text in UTF-16 units without converting it. Each walk goes through
 * characterAt, which tells how many bytes to advance and how many units to count; both are at
 * least 1, so the walks end. Prefix and substring turn unit positions into byte offsets, then copy
 * the bytes.
 */
#include "engine/base/utf16.h"

#include <cstdint>
#include <limits>

namespace engine {
namespace {

struct Character {
    std::size_t bytes;
    std::size_t units;
};

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The character starting at `at`; a malformed start is one byte, one unit.
Character characterAt(std::string_view text, std::size_t at) {
    // Skipping a single byte lets the next be judged afresh: E2 82 41 counts three units, and 41
    // is still read as its own character.
    constexpr Character bad{1, 1};
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {1, 1};

    std::size_t length = 0;
    std::uint32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
    } else {
        return bad;
    }
    // Keeps the loop below from reading past the end of the text.
    if (text.size() - at < length) return bad;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!isContinuation(byte)) return bad;
        // Each continuation adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        code = (code << 6) | (byte & 0x3F);
    }
    // Indexed by length: the smallest code that needs that many bytes. C0 80 decodes to 0, below
    // 0x80, so it is refused.
    constexpr std::uint32_t smallestOf[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallestOf[length]) return bad;  // overlong
    if (code >= 0xD800 && code <= 0xDFFF) return bad;
    if (code > 0x10FFFF) return bad;
    return {length, code >= 0x10000 ? 2u : 1u};
}

// Byte offset of the last character boundary at or before UTF-16 unit `units`.
std::size_t byteOffsetOfUnit(std::string_view text, std::size_t units) {
    std::size_t at = 0;
    std::size_t counted = 0;
    while (at < text.size()) {
        const Character c = characterAt(text, at);
        // One plain letter and then a surrogate pair, cut at 2 units, stops after the letter
        // because 1 + 2 > 2.
        if (counted + c.units > units) break;
        counted += c.units;
        at += c.bytes;
    }
    return at;
}

}  // namespace

std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Character c = characterAt(text, at);
        units += c.units;
        at += c.bytes;
    }
    return units;
}

std::string utf16Prefix(std::string_view text, std::size_t units) {
    return std::string(text.substr(0, byteOffsetOfUnit(text, units)));
}

std::string utf16Substring(std::string_view text, std::size_t start, std::size_t count) {
    // Saturates where start + count would wrap, so a huge count runs to the end of the text.
    const std::size_t end = count > std::numeric_limits<std::size_t>::max() - start
                                ? std::numeric_limits<std::size_t>::max()
                                : start + count;
    const std::size_t from = byteOffsetOfUnit(text, start);
    const std::size_t to = byteOffsetOfUnit(text, end);
    return std::string(text.substr(from, to - from));
}

}  // namespace engine
