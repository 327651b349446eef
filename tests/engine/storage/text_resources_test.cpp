/*
 * Checks that text files load from the assets root byte for byte, that bad names fail with a log
 * line, and which source of the root wins. The loading tests point the root at the test data or a
 * temporary folder, then ask for a resource by its bare name. The root is shared state, so
 * AssetsRootAt undoes its change when its scope ends, and the last test does the same by hand for
 * the environment variable.
 */
#include "engine/storage/text_resources.h"

#include "engine/base/log.h"
#include "engine/storage/asset_paths.h"
#include "tests/engine/storage/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

// Points the assets root somewhere for one test and puts it back.
class AssetsRootAt {
public:
    explicit AssetsRootAt(std::filesystem::path root) { AssetPaths::setRoot(std::move(root)); }
    ~AssetsRootAt() { AssetPaths::resetRoot(); }
};

TEST(TextResources, LoadsAPackagedTableWhole) {
    AssetsRootAt root(TW_SOURCE_DIR "/tests/data");
    Result<std::string> text = TextResources::load("TinyTable");
    ASSERT_TRUE(text) << text.error();
    EXPECT_EQ(text.value(), "first\tline\nsecond line\n");
}

TEST(TextResources, KeepsCarriageReturnsAndEmptyFiles) {
    testing::TempFolder temp;
    temp.put("resources/Crlf.txt", "a\r\nb\r\n");
    temp.put("resources/Empty.txt", "");
    // Declared after temp, so it is destroyed first and the root no longer points at the folder
    // when temp goes.
    AssetsRootAt root(temp.path());
    EXPECT_EQ(TextResources::load("Crlf").valueOr("?"), "a\r\nb\r\n");
    Result<std::string> empty = TextResources::load("Empty");
    EXPECT_TRUE(empty);
    EXPECT_EQ(empty.valueOr("?"), "");
}

TEST(TextResources, MissingOrPathLikeNamesFailWithALogLine) {
    AssetsRootAt root(TW_SOURCE_DIR "/tests/data");
    {
        LogCapture log;
        EXPECT_FALSE(TextResources::load("NoSuchTable"));
        EXPECT_TRUE(log.contains("[TextResources] no resource file " TW_SOURCE_DIR
                                 "/tests/data/resources/NoSuchTable.txt"));
    }
    for (const char* name : {"", "../resources/TinyTable", "sub/TinyTable", "..\\TinyTable"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_FALSE(TextResources::load(name));
        // A new LogCapture for each name keeps errors from earlier names out of this count.
        EXPECT_EQ(log.count(LogLevel::Error), 1);
        EXPECT_TRUE(log.contains("[TextResources] refused resource name"));
    }
}

TEST(AssetPaths, SetterWinsOverEnvironmentWhichWinsOverTheSourceTree) {
    const char* saved = std::getenv("TIDDLEWHIRL_ASSETS");
    // Copied because the pointer from getenv may go stale once the variable is changed; after
    // that, saved only tells whether it was set at all.
    const std::string savedValue = saved ? saved : "";
    ::unsetenv("TIDDLEWHIRL_ASSETS");
    EXPECT_EQ(AssetPaths::root(), std::filesystem::path(TW_SOURCE_DIR "/assets"));
    ::setenv("TIDDLEWHIRL_ASSETS", "/packaged/assets", 1);
    EXPECT_EQ(AssetPaths::root(), std::filesystem::path("/packaged/assets"));
    {
        AssetsRootAt root("/test/assets");
        EXPECT_EQ(AssetPaths::root(), std::filesystem::path("/test/assets"));
    }
    EXPECT_EQ(AssetPaths::root(), std::filesystem::path("/packaged/assets"));
    if (saved) ::setenv("TIDDLEWHIRL_ASSETS", savedValue.c_str(), 1);
    else ::unsetenv("TIDDLEWHIRL_ASSETS");
}

}  // namespace
}  // namespace engine
