/*
 * Pins the exact bytes BinaryWriter produces and checks that BinaryReader turns them back into the
 * same values. One test writes each type alone and compares it with a byte table, the other writes
 * several types into one buffer and reads them in the same order. Both are needed: a round trip
 * alone would still pass if writer and reader changed their byte order together, and that would
 * make existing data unreadable.
 */
#include "engine/storage/binary_writer.h"

#include "engine/storage/binary_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Each type written alone must give exactly these bytes, and read back as
// the same value.
TEST(BinaryWriter, EveryTypeHasPinnedLittleEndianBytesAndReadsBack) {
    struct Case {
        const char* label;
        void (*write)(BinaryWriter&);
        bool (*readsBack)(BinaryReader&);
        Bytes bytes;
    };
    // Lowest byte comes first. -2 is 0xFE followed by sign bytes of 0xFF, as many as the width
    // needs. 1.5f has the bit pattern 0x3FC00000, so it is stored as 00 00 C0 3F; -2.25 is
    // 0xC002000000000000 and ends in 02 C0. Two float cases can't be checked with ==: -0.0f equals
    // 0.0f, so the sign bit is tested, and NaN is unequal even to itself, so isnan is used.
    const Case cases[] = {
        {"int8 -2", [](BinaryWriter& w) { w.writeInt8(-2); }, [](BinaryReader& r) { return r.readInt8() == -2; }, {0xFE}},
        {"uint8 200", [](BinaryWriter& w) { w.writeUInt8(200); }, [](BinaryReader& r) { return r.readUInt8() == 200; }, {0xC8}},
        {"int16 -2", [](BinaryWriter& w) { w.writeInt16(-2); }, [](BinaryReader& r) { return r.readInt16() == -2; },
         {0xFE, 0xFF}},
        {"uint16 0x1234", [](BinaryWriter& w) { w.writeUInt16(0x1234); },
         [](BinaryReader& r) { return r.readUInt16() == 0x1234; }, {0x34, 0x12}},
        {"int32 -2", [](BinaryWriter& w) { w.writeInt32(-2); }, [](BinaryReader& r) { return r.readInt32() == -2; },
         {0xFE, 0xFF, 0xFF, 0xFF}},
        {"int32 min", [](BinaryWriter& w) { w.writeInt32(std::numeric_limits<std::int32_t>::min()); },
         [](BinaryReader& r) { return r.readInt32() == std::numeric_limits<std::int32_t>::min(); },
         {0x00, 0x00, 0x00, 0x80}},
        {"uint32 0x01020304", [](BinaryWriter& w) { w.writeUInt32(0x01020304u); },
         [](BinaryReader& r) { return r.readUInt32() == 0x01020304u; }, {0x04, 0x03, 0x02, 0x01}},
        {"int64 -2", [](BinaryWriter& w) { w.writeInt64(-2); }, [](BinaryReader& r) { return r.readInt64() == -2; },
         {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"uint64 0x0102030405060708", [](BinaryWriter& w) { w.writeUInt64(0x0102030405060708ull); },
         [](BinaryReader& r) { return r.readUInt64() == 0x0102030405060708ull; },
         {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}},
        {"uint64 max", [](BinaryWriter& w) { w.writeUInt64(std::numeric_limits<std::uint64_t>::max()); },
         [](BinaryReader& r) { return r.readUInt64() == std::numeric_limits<std::uint64_t>::max(); },
         Bytes(8, 0xFF)},
        {"float32 1.5", [](BinaryWriter& w) { w.writeFloat32(1.5f); },
         [](BinaryReader& r) { return r.readFloat32() == 1.5f; }, {0x00, 0x00, 0xC0, 0x3F}},
        {"float32 -0", [](BinaryWriter& w) { w.writeFloat32(-0.0f); },
         [](BinaryReader& r) { return std::signbit(r.readFloat32()); }, {0x00, 0x00, 0x00, 0x80}},
        {"float32 NaN", [](BinaryWriter& w) { w.writeFloat32(std::numeric_limits<float>::quiet_NaN()); },
         [](BinaryReader& r) { return std::isnan(r.readFloat32()); }, {0x00, 0x00, 0xC0, 0x7F}},
        {"float64 1.5", [](BinaryWriter& w) { w.writeFloat64(1.5); },
         [](BinaryReader& r) { return r.readFloat64() == 1.5; }, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F}},
        {"float64 -2.25", [](BinaryWriter& w) { w.writeFloat64(-2.25); },
         [](BinaryReader& r) { return r.readFloat64() == -2.25; }, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0xC0}},
        {"bool true", [](BinaryWriter& w) { w.writeBool(true); }, [](BinaryReader& r) { return r.readBool(); }, {0x01}},
        {"bool false", [](BinaryWriter& w) { w.writeBool(false); }, [](BinaryReader& r) { return !r.readBool(); },
         {0x00}},
        {"bytes", [](BinaryWriter& w) { w.writeBytes(Bytes{0xAA, 0x00, 0x55}); },
         [](BinaryReader& r) { return r.readBytes(3) == Bytes{0xAA, 0x00, 0x55}; }, {0xAA, 0x00, 0x55}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new writer for each case keeps the bytes of earlier cases out of the comparison.
        BinaryWriter writer;
        c.write(writer);
        EXPECT_EQ(writer.bytes(), c.bytes);
        BinaryReader reader(writer.bytes());
        EXPECT_TRUE(c.readsBack(reader));
        EXPECT_FALSE(reader.failed());
        // Nothing left over means the read took exactly the width that was written.
        EXPECT_EQ(reader.remaining(), 0u);
    }
}

// The shape of a save record: values follow each other with no padding.
TEST(BinaryWriter, MixedRecordRoundTripsInOrder) {
    BinaryWriter writer;
    writer.writeInt16(-300);
    writer.writeBool(true);
    writer.writeInt32(123456789);
    writer.writeFloat32(0.1f);
    writer.writeUInt64(1ull << 40);
    writer.writeFloat64(1e300);
    // The sum is 27 bytes. The int32 starts at offset 3, right after the bool, where a struct
    // copied from memory would normally have been padded to offset 4.
    EXPECT_EQ(writer.size(), 2u + 1 + 4 + 4 + 8 + 8);

    Bytes bytes = writer.take();
    BinaryReader reader(bytes);
    // The 27 bytes are all values, with no room for names or type tags, so the reads must repeat
    // the types and order of the writes. Reading the bool first, for example, would take half of
    // the int16 and shift everything after it.
    EXPECT_EQ(reader.readInt16(), -300);
    EXPECT_TRUE(reader.readBool());
    EXPECT_EQ(reader.readInt32(), 123456789);
    // Exact comparison is right here: the float travels as its bit pattern and is never rounded
    // through decimal text.
    EXPECT_EQ(reader.readFloat32(), 0.1f);
    EXPECT_EQ(reader.readUInt64(), 1ull << 40);
    EXPECT_EQ(reader.readFloat64(), 1e300);
    EXPECT_FALSE(reader.failed());
    EXPECT_EQ(reader.position(), bytes.size());
}

}  // namespace
}  // namespace engine
