/*
 * Exercises the on-disk bundle cache against a real temporary folder. A bundle is stored under its
 * address and version, then looked up with holds and read with load. Some tests change the folder
 * behind the cache's back, to see that a misplaced, shortened or unwritable file is reported as a
 * failure and not returned as data.
 */
#include "engine/bundles/bundle_cache.h"

#include "engine/base/log.h"
#include "tests/engine/storage/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Bytes = std::vector<std::uint8_t>;

constexpr const char* cGao = "https://content.tiddlewhirl.example/bundles/gao";
constexpr const char* cKuma = "https://content.tiddlewhirl.example/bundles/kuma";

class BundleCacheTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the cache already exists when its folder is
    // emptied and created again.
    BundleCacheTest() {
        std::filesystem::remove_all(mFolder);
        std::filesystem::create_directories(mFolder);
    }
    ~BundleCacheTest() override { std::filesystem::remove_all(mFolder); }

    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& item : std::filesystem::directory_iterator(mFolder)) {
            names.push_back(item.path().filename().string());
        }
        // Directory iteration has no fixed order, so the names are sorted to make comparisons
        // repeatable.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Declaration order matters: mFolder is built from mTemp and the cache from mFolder.
    // Destruction runs the other way, so the temporary folder outlasts both.
    testing::TempFolder mTemp;
    std::filesystem::path mFolder = mTemp.path() / "bundles";
    BundleCache cache{mFolder};
};

TEST_F(BundleCacheTest, HoldsWhatWasStoredAtThatVersionOnly) {
    EXPECT_TRUE(cache.isReady());
    EXPECT_FALSE(cache.holds(cGao, 10));
    ASSERT_TRUE(cache.store(cGao, 10, Bytes{1, 2, 3}));

    EXPECT_TRUE(cache.holds(cGao, 10));
    EXPECT_FALSE(cache.holds(cGao, 11));
    EXPECT_FALSE(cache.holds(cKuma, 10));
    Result<Bytes> loaded = cache.load(cGao, 10);
    ASSERT_TRUE(loaded) << loaded.error();
    EXPECT_EQ(loaded.value(), (Bytes{1, 2, 3}));
}

TEST_F(BundleCacheTest, FileNamesAreHashesAndANewVersionReplacesTheOld) {
    ASSERT_TRUE(cache.store(cGao, 10, Bytes{1}));
    ASSERT_TRUE(cache.store(cKuma, 10, Bytes{2}));
    // Storing version 11 removes version 10 of the same address but leaves kuma's bundle alone, so
    // three stores end in two files.
    ASSERT_TRUE(cache.store(cGao, 11, Bytes{3}));

    EXPECT_FALSE(cache.holds(cGao, 10));
    EXPECT_TRUE(cache.holds(cGao, 11));
    EXPECT_TRUE(cache.holds(cKuma, 10));
    const std::vector<std::string> names = files();
    ASSERT_EQ(names.size(), 2u);  // no temporary left behind either
    for (const std::string& name : names) {
        // The name is 16 hex digits, a dash and the version, here 10 or 11.
        EXPECT_THAT(name, ::testing::MatchesRegex("[0-9a-f]{16}-1[01]\\.bundle"));
    }
    // The address is not copied into the name, so its slashes cannot lead out of the folder.
    EXPECT_EQ(BundleCache::fileName("../../etc/passwd", 1).find('/'), std::string::npos);
}

TEST_F(BundleCacheTest, ClearAllForgetsEveryBundle) {
    ASSERT_TRUE(cache.store(cGao, 10, Bytes{1}));
    ASSERT_TRUE(cache.store(cKuma, 10, Bytes{2}));
    LogCapture log;
    ASSERT_TRUE(cache.clearAll());
    EXPECT_FALSE(cache.holds(cGao, 10));
    EXPECT_FALSE(cache.holds(cKuma, 10));
    EXPECT_THAT(files(), ElementsAre());
    EXPECT_TRUE(log.contains("[BundleCache] cleared 2 cached bundles"));
    EXPECT_TRUE(cache.clearAll());  // and again, on nothing
}

TEST_F(BundleCacheTest, AFileThatIsNotTheAddressesOwnReadsAsAFailure) {
    ASSERT_TRUE(cache.store(cGao, 10, Bytes{1}));
    // As if two addresses hashed alike: kuma's name, gao's record.
    std::filesystem::rename(mFolder / BundleCache::fileName(cGao, 10), mFolder / BundleCache::fileName(cKuma, 10));
    // The file carries the address it was stored for, so a clash of names is noticed on load
    // instead of handing out another bundle's bytes.
    EXPECT_THAT(cache.load(cKuma, 10).error(), HasSubstr("belongs to another address"));

    // Six bytes are too few for a whole record. The same file now has to be reported as damaged,
    // before its address is compared.
    std::filesystem::resize_file(mFolder / BundleCache::fileName(cKuma, 10), 6);
    EXPECT_THAT(cache.load(cKuma, 10).error(), HasSubstr("is damaged"));
}

TEST_F(BundleCacheTest, AFailedWriteLeavesTheCacheAsItWas) {
    // A plain file takes the folder's place, so nothing can be written beneath it. The parent must
    // exist for that file to be created.
    std::filesystem::remove_all(mFolder);
    std::filesystem::create_directories(mFolder.parent_path());
    { std::ofstream(mFolder.string()) << "a file where the folder should be"; }
    LogCapture log;
    EXPECT_FALSE(cache.store(cGao, 10, Bytes{1}));
    // After the failed store, the bundle must not be reported as held.
    EXPECT_FALSE(cache.holds(cGao, 10));
    std::filesystem::remove(mFolder);
}

}  // namespace
}  // namespace engine
