/*
 * Decodes one code point per call: the lead byte gives the length, each following byte adds six
 * bits, and the result is then checked for range. Every path moves the position by at least one
 * byte, so a loop over the text always ends.
 */
#include "engine/ui/detail/utf8_decoder.h"

#include <cassert>

namespace engine::detail {

char32_t decodeUtf8(std::string_view text, std::size_t& pos) {
    assert(pos < text.size());
    const auto lead = static_cast<unsigned char>(text[pos]);
    int extra = 0;
    char32_t code = 0;
    char32_t lowest = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        // C0 and C1 could only begin overlong forms, so two-byte leads start at C2.
        extra = 1, code = lead & 0x1F, lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2, code = lead & 0x0F, lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3, code = lead & 0x07, lowest = 0x10000;
    } else {
        ++pos;
        return cReplacementCharacter;
    }
    // The position still points at the lead: with 2 bytes left and 2 extra needed, 2 <= 2 means
    // truncated.
    if (text.size() - pos <= std::size_t(extra)) {
        ++pos;
        return cReplacementCharacter;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + std::size_t(i)]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return cReplacementCharacter;
        }
        code = (code << 6) | (next & 0x3F);
    }
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++pos;
        return cReplacementCharacter;
    }
    pos += std::size_t(extra) + 1;
    return code;
}

}  // namespace engine::detail
