/*
 * Checks how classify sorts a bundle address into packaged, web or refused. Packaged addresses,
 * whether jar or file, come out as a path directly inside the given package folder; web addresses
 * carry no path, and refused ones carry a reason.
 */
#include "engine/bundles/bundle_address.h"
#include "tests/engine/storage/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(BundleAddress, MapsPackageAndWebAddressesAndRefusesTheRest) {
    const testing::TempFolder temp;
    const std::filesystem::path package = temp.path() / "bundles";
    std::filesystem::create_directories(package);
    using Kind = BundleAddress::Kind;
    struct Case {
        std::string url;
        Kind kind;
        std::filesystem::path path{};
    };
    // The scheme is matched without regard to case, and the archive's own name does not affect the
    // path. Just one plain name may follow the assets folder: parent steps, subfolders and an
    // empty name are refused. The bundles themselves are not created, so a packaged address is
    // accepted without its file existing.
    const std::vector<Case> cases = {
        {"jar:file:///data/app/tiddlewhirl.apk!/assets/pip", Kind::Package, package / "pip"},
        {"JAR:FILE:///x.apk!/assets/usa", Kind::Package, package / "usa"},
        {"file://" + (package / "tora").string(), Kind::Package, package / "tora"},
        {"https://content.tiddlewhirl.example/bundles/gao", Kind::Web},
        {"http://127.0.0.1:8080/hat_flower", Kind::Web},
        {"jar:file:///x.apk!/assets/../secrets", Kind::Refused},
        {"jar:file:///x.apk!/assets/sub/pip", Kind::Refused},
        {"jar:file:///x.apk!/assets/", Kind::Refused},
        {"jar:file:///x.apk!/res/pip", Kind::Refused},
        {"file:///etc/passwd", Kind::Refused},
        {"file://" + (package / ".." / "outside").string(), Kind::Refused},
        {"file://" + package.string(), Kind::Refused},
        {"file://relative/pip", Kind::Refused},
        {"ftp://example.com/pip", Kind::Refused},
        {"/plain/path/pip", Kind::Refused},
        {"", Kind::Refused},
        {std::string("https://a\0b", 11), Kind::Refused},
    };
    for (const Case& c : cases) {
        const BundleAddress address = BundleAddress::classify(c.url, package);
        EXPECT_EQ(address.kind, c.kind) << c.url;
        EXPECT_EQ(address.path, c.path) << c.url;
        // A reason is present exactly when the address is refused.
        EXPECT_EQ(address.reason.empty(), c.kind != Kind::Refused) << c.url;
    }
}

}  // namespace
}  // namespace engine
