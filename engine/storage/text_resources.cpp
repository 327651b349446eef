/*
 * Loads a packaged text file whole, by bare name. load() checks the name before pathOf() builds
 * the path, since pathOf() itself accepts any text; each failure is logged as an error and
 * returned.
 */
#include "engine/storage/text_resources.h"

#include "engine/base/log.h"
#include "engine/storage/asset_paths.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {
namespace {

Result<std::string> failure(std::string text) {
    Log::error("[TextResources] " + text);
    return Result<std::string>::failure(std::move(text));
}

}  // namespace

std::filesystem::path TextResources::pathOf(std::string_view name) {
    return AssetPaths::root() / "resources" / (std::string(name) + ".txt");
}

Result<std::string> TextResources::load(std::string_view name) {
    // A resource is a name, never a path, so nothing outside resources/ loads.
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos) {
        return failure("refused resource name \"" + std::string(name) + "\"");
    }
    const std::filesystem::path path = pathOf(name);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return failure("no resource file " + path.string());

    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    if (file) text << file.rdbuf();
    // Tests the file stream, not the string stream: copying an empty file sets the fail bit on the
    // latter only, so an empty resource loads as an empty string.
    if (!file) return failure("cannot read resource " + path.string());
    return Result<std::string>::success(std::move(text).str());
}

}  // namespace engine
