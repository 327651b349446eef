#pragma once

#include "engine/storage/data_folder.h"
#include "engine/storage/result.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Files inside one folder, named by paths relative to it ("score.dat",
// "cloud/slot1"). Names that are empty, absolute, or have "..", "." or empty
// segments are refused. Every failure comes back as a Result and one tagged
// log line naming the path; nothing throws.
class FileStore {
public:
    // Test hooks that make atomic writes (and moveAside's rename) fail at a
    // chosen step; they stay in force until replaced.
    struct Faults {
        std::optional<std::size_t> failWriteAfterBytes;  // the temporary file gets this many bytes, then an error
        bool failSync = false;
        bool failRename = false;
    };

    explicit FileStore(std::filesystem::path folder = DataFolder::current());

    const std::filesystem::path& folder() const { return mFolder; }

    bool exists(std::string_view name) const;
    Result<std::vector<std::uint8_t>> read(std::string_view name) const;

    // Never in place: the bytes go to a temporary file beside the target
    // (name + ".writing"), which is synced and then renamed over it, so a failure at any step
    // leaves the old file whole and no temporary behind. Creates the folder.
    Status write(std::string_view name, std::span<const std::uint8_t> bytes);

    // A missing file is not an error.
    Status remove(std::string_view name);

    // Renames a rejected file to name + suffix, or name + suffix + ".1",
    // ".2", ... whichever is free first, so no earlier rejected file is
    // replaced. Returns the new name.
    Result<std::string> moveAside(std::string_view name, std::string_view suffix);

    void injectFaults(Faults faults) { mFaults = faults; }

private:
    Result<std::filesystem::path> resolve(std::string_view name, std::string_view action) const;
    std::string writeAll(int fd, std::span<const std::uint8_t> bytes) const;
    std::string renameFile(const std::filesystem::path& from, const std::filesystem::path& to) const;

    std::filesystem::path mFolder;
    Faults mFaults;
};

}  // namespace engine
