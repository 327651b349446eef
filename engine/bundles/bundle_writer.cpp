/*
 * Collects entries and lays them out as one block of bytes: a header of magic, version, entry
 * count, payload size and payload CRC-32, then the payload itself. The limits are asserted in
 * add(); bytes() narrows the sizes with no checks of its own.
 */
#include "engine/bundles/bundle_writer.h"

#include "engine/bundles/bundle_format.h"
#include "engine/bundles/detail/bytes.h"
#include "engine/storage/binary_writer.h"

#include <algorithm>
#include <cassert>
#include <span>

namespace engine {

BundleWriter& BundleWriter::add(BundleAssetType type, std::string name, std::string data) {
    assert(!name.empty() && name.size() <= BundleFormat::cMaxNameBytes);
    assert(data.size() <= BundleFormat::cMaxEntryBytes);
    assert(mEntries.size() < BundleFormat::cMaxEntries);
    assert(std::none_of(mEntries.begin(), mEntries.end(),
                        [&](const BundleEntry& e) { return e.type == type && e.name == name; }));
    mEntries.push_back({type, std::move(name), std::move(data)});
    return *this;
}

std::vector<std::uint8_t> BundleWriter::bytes() const {
    // Built before the header, which stands in front of it but carries its size and CRC-32.
    BinaryWriter payload;
    for (const BundleEntry& entry : mEntries) {
        // Each length precedes its bytes: a 3-byte name with 10 bytes of data takes 1 + 2 + 3 + 4
        // + 10 = 20 bytes.
        payload.writeUInt8(std::uint8_t(entry.type));
        payload.writeUInt16(std::uint16_t(entry.name.size()));
        payload.writeBytes(detail::asBytes(entry.name));
        payload.writeUInt32(std::uint32_t(entry.data.size()));
        payload.writeBytes(detail::asBytes(entry.data));
    }
    BinaryWriter out;
    out.writeBytes(BundleFormat::cMagic);
    out.writeUInt16(BundleFormat::cVersion);
    out.writeUInt16(std::uint16_t(mEntries.size()));
    out.writeUInt32(std::uint32_t(payload.size()));
    out.writeUInt32(detail::crc32(payload.bytes()));
    out.writeBytes(payload.bytes());
    return out.take();
}

}  // namespace engine
