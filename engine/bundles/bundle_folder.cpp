/*
 * Packs a folder of JSON files into bundle bytes, checking names, sizes and the entry count
 * against the BundleFormat limits. Subfolders are taken in table order and their files in path
 * order, and the first failure is returned in place of any bytes.
 */
#include "engine/bundles/bundle_folder.h"

#include "engine/bundles/bundle_format.h"
#include "engine/bundles/bundle_writer.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>

namespace engine {
namespace {

using Bytes = Result<std::vector<std::uint8_t>>;

// The subfolder decides an entry's type. The rows follow the type values 1, 2, 3, which gives the
// sorting by type.
constexpr std::pair<BundleAssetType, const char*> cFolders[] = {
    {BundleAssetType::Template, "templates"},
    {BundleAssetType::Sprite, "sprites"},
    {BundleAssetType::Scene, "scenes"},
};

}  // namespace

Bytes BundleFolder::pack(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return Bytes::failure(folder.string() + " is not a folder");
    BundleWriter writer;
    std::size_t count = 0;
    for (const auto& [type, sub] : cFolders) {
        std::vector<std::filesystem::path> files;
        // A subfolder that does not exist sets ec and the loop runs zero times, so none of the
        // three is required.
        for (const auto& item : std::filesystem::directory_iterator(folder / sub, ec)) {
            if (item.is_regular_file(ec) && item.path().extension() == ".json") files.push_back(item.path());
        }
        // Directory order is unspecified; sorting makes equal folders pack to equal bytes.
        std::sort(files.begin(), files.end());
        for (const std::filesystem::path& file : files) {
            const std::string name = file.stem().string();
            if (name.empty() || name.size() > BundleFormat::cMaxNameBytes) {
                return Bytes::failure(file.string() + ": name is empty or too long");
            }
            // file_size runs first and sets or clears ec, which the right-hand side then reads.
            if (std::filesystem::file_size(file, ec) > BundleFormat::cMaxEntryBytes || ec) {
                return Bytes::failure(file.string() + ": unreadable or larger than " +
                                      std::to_string(BundleFormat::cMaxEntryBytes) + " bytes");
            }
            // Counts across all three subfolders: entry 1024 passes, entry 1025 fails.
            if (++count > BundleFormat::cMaxEntries) return Bytes::failure(folder.string() + ": too many entries");
            std::ifstream in(file, std::ios::binary);
            std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            // A file that did not open has failbit without eofbit and ends up here.
            if (!in.good() && !in.eof()) return Bytes::failure(file.string() + ": cannot read");
            writer.add(type, name, std::move(data));
        }
    }
    return Bytes::success(writer.bytes());
}

}  // namespace engine
