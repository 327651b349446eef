/*
 * Checks that what BundleWriter packs comes back through BundleReader entry by entry, and that
 * damaged input is refused with an error that tells what is wrong. Broken bundles are made in two
 * ways. Editing the bytes of a good bundle reaches the header, size and checksum faults, while a
 * payload built by hand under a matching header gets past those checks to faults in the entries.
 * The refusals are compared by a part of the error text, so the wording of the reader's messages
 * is held here too.
 */
#include "engine/bundles/bundle_format.h"
#include "engine/bundles/bundle_reader.h"
#include "engine/bundles/bundle_writer.h"
#include "engine/bundles/detail/bytes.h"
#include "engine/storage/binary_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::HasSubstr;
using Bytes = std::vector<std::uint8_t>;

// A bundle around a hand-made payload, with a header that agrees with it
// (or not, as the edit says), so faults past the checksum can be reached.
Bytes packed(const Bytes& payload, std::uint16_t count, const std::function<void(BinaryWriter&)>& extra = {}) {
    BinaryWriter out;
    out.writeBytes(BundleFormat::cMagic);
    out.writeUInt16(BundleFormat::cVersion);
    // The count comes from the caller and is not worked out from the payload, so a case can claim
    // more or fewer entries than are there.
    out.writeUInt16(count);
    out.writeUInt32(std::uint32_t(payload.size()));
    // Taken over the payload as given, so even a faulty payload passes the checksum and the reader
    // goes on to parse it.
    out.writeUInt32(detail::crc32(payload));
    out.writeBytes(payload);
    if (extra) extra(out);
    return out.take();
}

// Lays out one entry by hand: type, name length, name, data length, data. The type is a raw number
// so that one the enum lacks, such as 9, can be written. entry(1, "A", "{}") gives 1 + 2 + 1 + 4 +
// 2 = 10 bytes.
Bytes entry(std::uint8_t type, const std::string& name, const std::string& data) {
    BinaryWriter out;
    out.writeUInt8(type);
    out.writeUInt16(std::uint16_t(name.size()));
    out.writeBytes(detail::asBytes(name));
    out.writeUInt32(std::uint32_t(data.size()));
    out.writeBytes(detail::asBytes(data));
    return out.take();
}

Bytes join(const Bytes& a, const Bytes& b) {
    Bytes out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

TEST(BundleReader, ReadsBackWhatTheWriterPackedWithASharedNameAcrossTypes) {
    const Bytes bytes = BundleWriter()
                            .add(BundleAssetType::Template, "Pip", R"({"root": {"name": "Pip"}})")
                            .add(BundleAssetType::Sprite, "Pip", R"({"width": 64, "height": 64})")
                            .add(BundleAssetType::Scene, "Stage0001", "")
                            .bytes();
    Result<BundleContents> contents = BundleReader::read(bytes);
    ASSERT_TRUE(contents) << contents.error();
    const auto& entries = contents.value().entries;
    // An ASSERT, since the lines below index the entries and would run past the end of a shorter
    // list.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].type, BundleAssetType::Template);
    EXPECT_EQ(entries[0].name, "Pip");
    EXPECT_EQ(entries[0].data, R"({"root": {"name": "Pip"}})");
    EXPECT_EQ(entries[1].type, BundleAssetType::Sprite);
    EXPECT_EQ(entries[1].name, "Pip");
    EXPECT_EQ(entries[2].name, "Stage0001");
    EXPECT_EQ(entries[2].data, "");
    // The checksum covers the payload alone, so the header is skipped before it is worked out
    // again.
    EXPECT_EQ(contents.value().checksum, detail::crc32(std::span(bytes).subspan(BundleFormat::cHeaderBytes)));
}

TEST(BundleReader, KnownCrcValue) {
    // The classic check value of CRC-32.
    EXPECT_EQ(detail::crc32(detail::asBytes("123456789")), 0xCBF43926u);
    EXPECT_EQ(detail::crc32({}), 0u);
}

TEST(BundleReader, RefusesEveryMalformedBundle) {
    const Bytes good = BundleWriter().add(BundleAssetType::Template, "A", "{}").bytes();
    const Bytes one = entry(1, "A", "{}");
    struct Case {
        const char* what;
        Bytes bytes;
        const char* reason;
    };
    // Works on a fresh copy of the good bundle each time, so one case's damage doesn't carry over
    // into the next.
    auto edited = [&good](std::size_t at, std::uint8_t value) {
        Bytes bytes = good;
        bytes[at] = value;
        return bytes;
    };
    // The order of the reader's checks shows in the reasons. A bundle one byte short or long fails
    // on its size, before its checksum is compared. Two equal entries fail as bytes left over when
    // the count is 1, and as a duplicate when it is 2.
    const std::vector<Case> cases = {
        {"empty", {}, "shorter than a bundle header"},
        {"header cut", Bytes(good.begin(), good.begin() + 10), "shorter than a bundle header"},
        {"bad magic", edited(0, 'X'), "bad magic"},
        {"newer format", edited(4, 2), "format version 2"},
        {"payload cut", Bytes(good.begin(), good.end() - 1), "header says"},
        {"bytes appended", join(good, {0}), "header says"},
        {"payload flipped", edited(good.size() - 1, '!'), "payload checksum"},
        {"too many entries", packed({}, std::uint16_t(BundleFormat::cMaxEntries + 1)), "too many"},
        {"count beyond the entries", packed(one, 2), "entry 1: cut short"},
        {"entries beyond the count", packed(join(one, one), 1), "bytes after the last entry"},
        {"unknown type", packed(entry(9, "A", "{}"), 1), "unknown type 9"},
        {"empty name", packed(entry(1, "", "{}"), 1), "name of 0 bytes"},
        {"long name", packed(entry(1, std::string(BundleFormat::cMaxNameBytes + 1, 'n'), ""), 1), "name of 129"},
        {"control character", packed(entry(1, "A\nB", ""), 1), "control character"},
        {"same type twice", packed(join(one, one), 2), "a second Template named 'A'"},
        {"data cut", packed(Bytes(one.begin(), one.end() - 1), 1), "'A' cut short"},
    };
    for (const Case& c : cases) {
        Result<BundleContents> contents = BundleReader::read(c.bytes);
        EXPECT_FALSE(contents) << c.what;
        EXPECT_THAT(contents.error(), HasSubstr(c.reason)) << c.what;
    }
}

// The payload stops right after the data length and holds no data. The error must therefore come
// from the declared size, 4194304 + 1 bytes, and not from running out of input, which would read
// as an entry cut short.
TEST(BundleReader, AnEntryLargerThanTheCapIsRefusedBeforeItIsRead) {
    BinaryWriter payload;
    payload.writeUInt8(1);
    payload.writeUInt16(1);
    payload.writeUInt8('A');
    payload.writeUInt32(std::uint32_t(BundleFormat::cMaxEntryBytes + 1));
    Result<BundleContents> contents = BundleReader::read(packed(payload.bytes(), 1));
    EXPECT_THAT(contents.error(), HasSubstr("'A' is 4194305 bytes"));
}

}  // namespace
}  // namespace engine
