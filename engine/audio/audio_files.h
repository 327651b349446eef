#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// The audio kit's own file system: one folder of bank files, read by plain
// file name. The sound tool writes it into the build tree; env
// TIDDLEWHIRL_SOUNDS points elsewhere.
class AudioFiles {
public:
    AudioFiles() : mRoot(defaultRoot()) {}
    explicit AudioFiles(std::filesystem::path root) : mRoot(std::move(root)) {}

    static std::filesystem::path defaultRoot();
    const std::filesystem::path& root() const { return mRoot; }

    // A name with a folder part, or a file that is not there, reads nullopt.
    std::optional<std::vector<std::uint8_t>> read(std::string_view name) const;

private:
    std::filesystem::path mRoot;
};

}  // namespace engine
