/*
 * Keeps bundle bytes on disk, each file wrapped in a record that repeats the address and version
 * it was stored under. File names start with a hash of the address, which lets store find the
 * older versions of an address by prefix. Loading checks the record before it returns the bytes
 * behind it.
 */
#include "engine/bundles/bundle_cache.h"

#include "engine/base/log.h"
#include "engine/bundles/detail/bytes.h"
#include "engine/storage/binary_reader.h"
#include "engine/storage/binary_writer.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace engine {
namespace {

// The record in front of the bundle bytes: magic, version, address.
constexpr std::array<std::uint8_t, 4> cRecordMagic{'T', 'W', 'B', 'C'};
constexpr std::string_view cSuffix = ".bundle";

std::string hashPrefix(std::string_view address) {
    return detail::hexDigits(detail::fnv1a64(address), 16) + "-";
}

}  // namespace

BundleCache::BundleCache(std::filesystem::path folder) : mStore(std::move(folder)) {}

std::string BundleCache::fileName(std::string_view address, std::uint32_t version) {
    return hashPrefix(address) + std::to_string(version) + std::string(cSuffix);
}

// Tests that the file exists without opening it, so load may still fail after a true here.
bool BundleCache::holds(std::string_view address, std::uint32_t version) const {
    return mStore.exists(fileName(address, version));
}

Result<std::vector<std::uint8_t>> BundleCache::load(std::string_view address, std::uint32_t version) const {
    using Bytes = Result<std::vector<std::uint8_t>>;
    Bytes file = mStore.read(fileName(address, version));
    if (!file) return file;
    const std::vector<std::uint8_t>& bytes = file.value();
    BinaryReader reader(bytes);
    std::vector<std::uint8_t> magic = reader.readBytes(cRecordMagic.size());
    const std::uint32_t storedVersion = reader.readUInt32();
    const std::uint32_t addressBytes = reader.readUInt32();
    std::vector<std::uint8_t> storedAddress = reader.readBytes(addressBytes);
    // One failed() test covers the four reads above, relying on the reader to remember an earlier
    // failure.
    if (reader.failed() || !std::equal(magic.begin(), magic.end(), cRecordMagic.begin())) {
        return Bytes::failure("cached file " + fileName(address, version) + " is damaged");
    }
    // The four-iterator std::equal also compares lengths. The cast matters for non-ASCII
    // addresses: where char is signed, byte 0xC3 would read as -61 and never equal 195.
    if (storedVersion != version || !std::equal(storedAddress.begin(), storedAddress.end(), address.begin(),
                                                address.end(), [](std::uint8_t b, char c) { return b == std::uint8_t(c); })) {
        return Bytes::failure("cached file " + fileName(address, version) + " belongs to another address");
    }
    // The reader now stands just behind the address: for one of 20 bytes that is 4 + 4 + 4 + 20 =
    // 32.
    return Bytes::success(std::vector<std::uint8_t>(bytes.begin() + std::ptrdiff_t(reader.position()), bytes.end()));
}

Status BundleCache::store(std::string_view address, std::uint32_t version, std::span<const std::uint8_t> bundle) {
    BinaryWriter record;
    // The order of these writes is the order in which load reads.
    record.writeBytes(cRecordMagic);
    record.writeUInt32(version);
    record.writeUInt32(std::uint32_t(address.size()));
    record.writeBytes(detail::asBytes(address));
    record.writeBytes(bundle);
    const std::string name = fileName(address, version);
    // The new file is written before others are removed, so a failed write leaves the older
    // version in place.
    if (Status written = mStore.write(name, record.bytes()); !written) return written;
    for (const std::string& other : filesOf(hashPrefix(address))) {
        // A removal that fails is ignored, since the new bundle is already stored.
        if (other != name) (void)mStore.remove(other);
    }
    return Status::success();
}

Status BundleCache::remove(std::string_view address, std::uint32_t version) {
    return mStore.remove(fileName(address, version));
}

// Stops at the first file that cannot be removed; those before it are already gone.
Status BundleCache::clearAll() {
    std::vector<std::string> files = filesOf("");
    for (const std::string& name : files) {
        if (Status removed = mStore.remove(name); !removed) return removed;
    }
    Log::info("[BundleCache] cleared " + std::to_string(files.size()) + " cached bundles");
    return Status::success();
}

std::vector<std::string> BundleCache::filesOf(std::string_view prefix) const {
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list instead of a throw, so clearing a cache
    // that has no folder yet succeeds.
    for (const auto& item : std::filesystem::directory_iterator(folder(), ec)) {
        const std::string name = item.path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(cSuffix)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
