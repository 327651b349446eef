/*
 * Sorts a bundle address into a path in the package folder, a web address or a refusal with its
 * reason. The scheme is matched without regard to case, and the first match decides. A jar address
 * may name a single path segment, while a file address is resolved on disk and compared with the
 * package folder.
 */
#include "engine/bundles/bundle_address.h"

#include "engine/base/ascii_text.h"

#include <algorithm>
#include <system_error>

namespace engine {
namespace {

constexpr std::string_view cJar = "jar:file://";
constexpr std::string_view cAssets = "!/assets/";
constexpr std::string_view cFile = "file://";

BundleAddress refused(std::string reason) { return {BundleAddress::Kind::Refused, {}, std::move(reason)}; }

// Resolves "..", "." and symbolic links so the test below sees where a path really goes.
bool inside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    std::error_code ec;
    // weakly_canonical also accepts a path whose last parts do not exist; an error counts as
    // outside.
    const std::filesystem::path real = std::filesystem::weakly_canonical(path, ec);
    if (ec) return false;
    const std::filesystem::path base = std::filesystem::weakly_canonical(folder, ec);
    if (ec) return false;
    // Compares whole components, not characters: for the folder "/p/b", "/p/b/pip" is inside and
    // "/p/b2" is not. The folder itself fails as well, having no component left over.
    auto [baseEnd, realAt] = std::mismatch(base.begin(), base.end(), real.begin(), real.end());
    return baseEnd == base.end() && realAt != real.end();
}

}  // namespace

BundleAddress BundleAddress::classify(std::string_view url, const std::filesystem::path& packageFolder) {
    if (url.find('\0') != std::string_view::npos) return refused("NUL in the address");
    if (startsWithIgnoringCase(url, "http://") || startsWithIgnoringCase(url, "https://")) return {Kind::Web, {}, {}};
    if (startsWithIgnoringCase(url, cJar)) {
        const std::size_t at = url.find(cAssets);
        if (at == std::string_view::npos) return refused("a package address has no \"!/assets/\"");
        const std::string_view name = url.substr(at + cAssets.size());
        if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string_view::npos) {
            return refused("\"" + std::string(name) + "\" is not a bundle name");
        }
        return {Kind::Package, packageFolder / std::string(name), {}};
    }
    if (startsWithIgnoringCase(url, cFile)) {
        const std::filesystem::path path(std::string(url.substr(cFile.size())));
        if (!path.is_absolute() || !inside(path, packageFolder)) {
            return refused("a file address outside the package's bundles");
        }
        return {Kind::Package, path, {}};
    }
    return refused("not a package, file, http or https address");
}

}  // namespace engine
