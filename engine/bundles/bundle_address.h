#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Where a bundle address points. "jar:file://<package>!/assets/NAME" names
// NAME in the package's bundle folder; "file://PATH" is taken only inside
// that folder; http and https go to the web (and the cache). Anything else
// is refused, with the reason.
struct BundleAddress {
    enum class Kind { Package, Web, Refused };

    Kind kind = Kind::Refused;
    std::filesystem::path path;  // Package: the file or folder
    std::string reason;          // Refused: why

    static BundleAddress classify(std::string_view url, const std::filesystem::path& packageFolder);
};

}  // namespace engine
