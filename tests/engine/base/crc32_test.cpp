/*
 * Checks crc32 against known values, then checks that a checksum continued over two pieces equals
 * the one taken in a single pass.
 */
#include "engine/base/crc32.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace engine {
namespace {

// Views the text's bytes without copying, so the text must outlive the span.
std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(Crc32, KnownValues) {
    EXPECT_EQ(crc32({}), 0u);
    EXPECT_EQ(crc32(bytesOf("a")), 0xE8B7BE43u);
    EXPECT_EQ(crc32(bytesOf("123456789")), 0xCBF43926u);
    EXPECT_EQ(crc32(bytesOf("The quick brown fox jumps over the lazy dog")), 0x414FA339u);
}

// Eight bytes go at once; every split point and tail length must agree.
TEST(Crc32, ContinuingAtAnySplitGivesTheWholeCrc) {
    // 37 bytes make four groups of eight and a tail of five. Splits run from 0 to 37 inclusive, so
    // either piece may be empty.
    std::vector<std::uint8_t> bytes(37);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = std::uint8_t(i * 37 + 11);
    const std::uint32_t whole = crc32(bytes);
    for (std::size_t split = 0; split <= bytes.size(); ++split) {
        const std::span<const std::uint8_t> all(bytes);
        EXPECT_EQ(crc32Continue(crc32(all.first(split)), all.subspan(split)), whole) << split;
    }
}

}  // namespace
}  // namespace engine
