/*
 * Exercises the bounds checks of BinaryReader with small buffers whose bytes are written out in
 * the test. A refused read gives zero, false or an empty vector, moves nothing and makes every
 * later read fail too, so a caller can decode a run of values and look at failed() once at the
 * end.
 */
#include "engine/storage/binary_reader.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(BinaryReader, ReadPastTheEndFailsForGoodWithoutMoving) {
    const Bytes bytes = {0x01, 0x02, 0x03};
    BinaryReader reader(bytes);
    EXPECT_EQ(reader.readUInt16(), 0x0201);
    EXPECT_EQ(reader.position(), 2u);
    EXPECT_EQ(reader.remaining(), 1u);

    // Four bytes are wanted and one is left, so nothing is consumed, not even that one byte.
    EXPECT_EQ(reader.readInt32(), 0);
    EXPECT_TRUE(reader.failed());
    EXPECT_EQ(reader.position(), 2u);
    EXPECT_EQ(reader.remaining(), 1u);

    // The byte that is still there stays out of reach once failed.
    EXPECT_EQ(reader.readUInt8(), 0);
    EXPECT_FALSE(reader.readBool());
    EXPECT_TRUE(reader.readBytes(1).empty());
    EXPECT_EQ(reader.position(), 2u);
}

TEST(BinaryReader, EveryWidthRefusesAShortBuffer) {
    struct Case {
        const char* label;
        std::size_t width;
        // Lambdas without captures convert to this plain pointer, which lets reads with different
        // return types share one table.
        bool (*readsZero)(BinaryReader&);
    };
    const Case cases[] = {
        {"int8", 1, [](BinaryReader& r) { return r.readInt8() == 0; }},
        {"bool", 1, [](BinaryReader& r) { return !r.readBool(); }},
        {"int16", 2, [](BinaryReader& r) { return r.readInt16() == 0; }},
        {"uint16", 2, [](BinaryReader& r) { return r.readUInt16() == 0; }},
        {"int32", 4, [](BinaryReader& r) { return r.readInt32() == 0; }},
        {"uint32", 4, [](BinaryReader& r) { return r.readUInt32() == 0; }},
        {"float32", 4, [](BinaryReader& r) { return r.readFloat32() == 0.0f; }},
        {"int64", 8, [](BinaryReader& r) { return r.readInt64() == 0; }},
        {"uint64", 8, [](BinaryReader& r) { return r.readUInt64() == 0; }},
        {"float64", 8, [](BinaryReader& r) { return r.readFloat64() == 0.0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // One byte short, filled with 0xFF so a partial read would show.
        const Bytes bytes(c.width - 1, 0xFF);
        // For the one-byte types the buffer is empty; for the eight-byte types it holds 7 bytes.
        BinaryReader reader(bytes);
        EXPECT_TRUE(c.readsZero(reader));
        EXPECT_TRUE(reader.failed());
        EXPECT_EQ(reader.position(), 0u);
    }
}

TEST(BinaryReader, HugeByteCountFailsWithoutAllocating) {
    const Bytes bytes = {1, 2, 3, 4};
    BinaryReader reader(bytes);
    // The count has to be checked against remaining() first: making a vector of SIZE_MAX bytes
    // would throw std::length_error instead of returning empty.
    EXPECT_TRUE(reader.readBytes(SIZE_MAX).empty());
    EXPECT_TRUE(reader.failed());
    EXPECT_EQ(reader.remaining(), 4u);
}

TEST(BinaryReader, AnyNonZeroByteIsTrueAndEmptyBufferIsFine) {
    const Bytes bytes = {0x00, 0x02, 0xFF};
    BinaryReader reader(bytes);
    EXPECT_FALSE(reader.readBool());
    EXPECT_TRUE(reader.readBool());
    EXPECT_TRUE(reader.readBool());
    EXPECT_FALSE(reader.failed());

    BinaryReader empty(std::span<const std::uint8_t>{});
    EXPECT_EQ(empty.remaining(), 0u);
    // Zero bytes out of zero is a success. A refused read also returns an empty vector, so only
    // failed() tells the two apart.
    EXPECT_TRUE(empty.readBytes(0).empty());
    EXPECT_FALSE(empty.failed());
    EXPECT_EQ(empty.readUInt8(), 0);
    EXPECT_TRUE(empty.failed());
}

}  // namespace
}  // namespace engine
