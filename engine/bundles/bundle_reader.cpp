/*
 * Decodes packed bundle bytes into BundleContents, or fails with the reason and, past the header,
 * the entry's index. Sizes and header fields are checked first, then the payload's checksum, then
 * the entries in file order. Lengths taken from the input are held to the format's limits before
 * that many bytes are read, and a failure returns no partial contents.
 */
#include "engine/bundles/bundle_reader.h"

#include "engine/bundles/bundle_format.h"
#include "engine/bundles/detail/bytes.h"
#include "engine/storage/binary_reader.h"

#include <algorithm>
#include <set>
#include <utility>

namespace engine {
namespace {

using Contents = Result<BundleContents>;

// Goes through the enum's own values, so a type added to the enum is accepted here without an
// edit. It has to run before the byte is cast to BundleAssetType.
bool knownType(std::uint8_t type) {
    for (BundleAssetType known : enumValues<BundleAssetType>()) {
        if (std::uint8_t(known) == type) return true;
    }
    return false;
}

std::string text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

Contents BundleReader::read(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > BundleFormat::cMaxBundleBytes) {
        return Contents::failure("larger than " + std::to_string(BundleFormat::cMaxBundleBytes) + " bytes");
    }
    // This makes the magic comparison and both subspan calls below stay within the input.
    if (bytes.size() < BundleFormat::cHeaderBytes) return Contents::failure("shorter than a bundle header");
    if (!std::equal(BundleFormat::cMagic.begin(), BundleFormat::cMagic.end(), bytes.begin())) {
        return Contents::failure("bad magic");
    }
    // The four fields take 2 + 2 + 4 + 4 = 12 bytes, which with the 4 of the magic fill the
    // 16-byte header, so these reads need no failed() test.
    BinaryReader header(bytes.subspan(BundleFormat::cMagic.size()));
    const std::uint16_t version = header.readUInt16();
    const std::uint16_t count = header.readUInt16();
    const std::uint32_t payloadBytes = header.readUInt32();
    const std::uint32_t checksum = header.readUInt32();
    if (version != BundleFormat::cVersion) {
        return Contents::failure("format version " + std::to_string(version) + " is not " +
                                 std::to_string(BundleFormat::cVersion));
    }
    if (count > BundleFormat::cMaxEntries) return Contents::failure(std::to_string(count) + " entries is too many");
    const std::span<const std::uint8_t> payload = bytes.subspan(BundleFormat::cHeaderBytes);
    // Must match exactly, so both a truncated file and one with extra bytes are refused: a file of
    // 100 bytes has to state 84.
    if (payload.size() != payloadBytes) {
        return Contents::failure("payload is " + std::to_string(payload.size()) + " bytes, header says " +
                                 std::to_string(payloadBytes));
    }
    // The checksum does not cover the header. A wrong entry count shows up later instead, as an
    // entry cut short or as bytes left over.
    const std::uint32_t actual = detail::crc32(payload);
    if (actual != checksum) {
        return Contents::failure("payload checksum 0x" + detail::hexDigits(actual, 8) + ", header says 0x" +
                                 detail::hexDigits(checksum, 8));
    }

    BundleContents contents;
    contents.checksum = checksum;
    // Keyed by type and name together, so a sprite "pip" and a template "pip" both pass while a
    // second sprite "pip" fails.
    std::set<std::pair<BundleAssetType, std::string>> seen;
    BinaryReader reader(payload);
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::string where = "entry " + std::to_string(i) + ": ";
        const std::uint8_t type = reader.readUInt8();
        const std::uint16_t nameBytes = reader.readUInt16();
        if (reader.failed()) return Contents::failure(where + "cut short");
        if (!knownType(type)) return Contents::failure(where + "unknown type " + std::to_string(type));
        if (nameBytes == 0 || nameBytes > BundleFormat::cMaxNameBytes) {
            return Contents::failure(where + "name of " + std::to_string(nameBytes) + " bytes");
        }
        BundleEntry entry{BundleAssetType(type), text(reader.readBytes(nameBytes)), {}};
        const std::uint32_t dataBytes = reader.readUInt32();
        // Covers the name as well as the length read after it.
        if (reader.failed()) return Contents::failure(where + "cut short");
        // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and
        // count as control characters.
        if (std::any_of(entry.name.begin(), entry.name.end(), [](char c) { return std::uint8_t(c) < 0x20; })) {
            return Contents::failure(where + "control character in the name");
        }
        // Tested before the read, so a huge length field is refused without asking for that many
        // bytes.
        if (dataBytes > BundleFormat::cMaxEntryBytes) {
            return Contents::failure(where + "'" + entry.name + "' is " + std::to_string(dataBytes) + " bytes");
        }
        entry.data = text(reader.readBytes(dataBytes));
        if (reader.failed()) return Contents::failure(where + "'" + entry.name + "' cut short");
        if (!seen.emplace(entry.type, entry.name).second) {
            return Contents::failure(where + "a second " + std::string(enumName(entry.type)) + " named '" +
                                     entry.name + "'");
        }
        contents.entries.push_back(std::move(entry));
    }
    // The entries must use up the payload exactly; a count set too low ends here.
    if (reader.remaining() != 0) {
        return Contents::failure(std::to_string(reader.remaining()) + " bytes after the last entry");
    }
    return Contents::success(std::move(contents));
}

}  // namespace engine
