/*
 * Packs source folders into one file per bundle and clears out files that have lost their source.
 * Names from all the roots are collected and checked first, so a bad or doubled name fails before
 * anything is written. Packing follows, and the removal of stale files comes last.
 */
#include "tools/bundles/bundle_packer.h"

#include "engine/bundles/bundle_folder.h"
#include "engine/storage/file_store.h"

#include <algorithm>
#include <map>
#include <system_error>

namespace bundles {
namespace {

using Names = engine::Result<std::vector<std::string>>;

// Sorted, so the packing order (and its first failure) is the same on every machine.
std::vector<std::filesystem::path> subFolders(const std::filesystem::path& root, std::error_code& ec) {
    std::vector<std::filesystem::path> folders;
    for (const auto& item : std::filesystem::directory_iterator(root, ec)) {
        if (item.is_directory(ec)) folders.push_back(item.path());
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

}  // namespace

bool BundlePacker::isBundleName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

Names BundlePacker::pack(const std::vector<std::filesystem::path>& roots) const {
    // Ordered by name, which also sets the order of the returned list.
    std::map<std::string, std::filesystem::path> sources;
    for (const std::filesystem::path& root : roots) {
        std::error_code ec;
        const std::vector<std::filesystem::path> folders = subFolders(root, ec);
        if (ec) return Names::failure(root.string() + ": " + ec.message());
        for (const std::filesystem::path& folder : folders) {
            const std::string name = folder.filename().string();
            if (!isBundleName(name)) return Names::failure(folder.string() + ": not a bundle name");
            // When the name is taken, emplace keeps the first entry and at points to it, so the
            // message can name both folders: "gao" under two roots reports each path.
            const auto [at, added] = sources.emplace(name, folder);
            if (!added) return Names::failure("bundle " + name + " has two sources: " + at->second.string() + " and " + folder.string());
        }
    }
    engine::FileStore out(mOut);
    std::vector<std::string> packed;
    for (const auto& [name, folder] : sources) {
        engine::Result<std::vector<std::uint8_t>> bytes = engine::BundleFolder::pack(folder);
        // Failing here keeps the files already written and skips the removal below.
        if (!bytes) return Names::failure(bytes.error());
        // Left alone when unchanged, so what depends on the file is not remade.
        if (!out.exists(name) || out.read(name).valueOr({}) != bytes.value()) {
            if (engine::Status written = out.write(name, bytes.value()); !written) return Names::failure(written.error());
        }
        packed.push_back(name);
    }
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(mOut, ec)) {
        const std::string name = item.path().filename().string();
        // Files whose names could not be a bundle's, such as one with a dot or a capital, are left
        // alone, as are folders.
        if (item.is_regular_file(ec) && isBundleName(name) && !sources.contains(name)) (void)out.remove(name);
    }
    return Names::success(std::move(packed));
}

}  // namespace bundles
