#pragma once

#include "engine/storage/file_store.h"
#include "engine/storage/result.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Downloaded bundles kept in a folder (<data folder>/bundles), one file per
// address, keyed by address and version. File names are a hash of the
// address, never the address itself; each file repeats its address and
// version, so a hash collision reads as a miss, not as the wrong bundle.
// Storing a version replaces any other version of that address.
class BundleCache {
public:
    explicit BundleCache(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return mStore.folder(); }

    // Lookups are plain file checks, so the cache is ready from the start.
    bool isReady() const { return true; }
    bool holds(std::string_view address, std::uint32_t version) const;
    // The bundle bytes as stored.
    Result<std::vector<std::uint8_t>> load(std::string_view address, std::uint32_t version) const;
    // Atomic: a failed write leaves the cache as it was.
    Status store(std::string_view address, std::uint32_t version, std::span<const std::uint8_t> bundle);
    Status remove(std::string_view address, std::uint32_t version);
    // Every cached bundle of every address.
    Status clearAll();

    // "<16 hex digits of the address hash>-<version>.bundle"
    static std::string fileName(std::string_view address, std::uint32_t version);

private:
    std::vector<std::string> filesOf(std::string_view prefix) const;

    FileStore mStore;
};

}  // namespace engine
