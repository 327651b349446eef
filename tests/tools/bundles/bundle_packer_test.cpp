/*
 * Packs small folder trees written to a temporary directory and compares the output files with
 * what the engine's own packer and reader make of them. The fixture supplies two source roots, and
 * the tests change the second one between runs to see bundles dropped or refused. The output
 * folder lies beside the roots in the same temporary directory, so it persists from one pack to
 * the next within a test.
 */
#include "tools/bundles/bundle_packer.h"

#include "engine/bundles/bundle_folder.h"
#include "engine/bundles/bundle_reader.h"
#include "tests/engine/storage/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace bundles {
namespace {

using engine::testing::TempFolder;

// A file that can't be opened gives an empty vector, which then fails the caller's comparison.
std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Two roots as the build has them: authored folders and generated ones.
class BundlePackerTest : public ::testing::Test {
protected:
    BundlePackerTest() {
        folder.put("authored/gao/templates/Gao.json", R"({"root": {"name": "Gao"}})");
        folder.put("authored/gao/sprites/Gao.json", R"({"width": 8, "height": 8})");
        folder.put("authored/canyon/scenes/Stage0075.json", R"({"objects": []})");
        folder.put("made/hat_flower/templates/Hat_FlowerClown.json", R"({"root": {"name": "Hat_FlowerClown"}})");
    }
    std::filesystem::path root(const char* name) const { return folder.path() / name; }
    std::filesystem::path out() const { return folder.path() / "out"; }

    TempFolder folder;
};

TEST_F(BundlePackerTest, EachFolderBecomesTheFileOfItsNameAsTheEngineReadsIt) {
    const auto packed = BundlePacker(out()).pack({root("authored"), root("made")});
    ASSERT_TRUE(packed) << packed.error();
    // The names come back sorted over both roots: canyon precedes gao although the fixture writes
    // gao first.
    EXPECT_EQ(packed.value(), (std::vector<std::string>{"canyon", "gao", "hat_flower"}));
    // The first pair spells out its type so that the braced pairs after it can take the same one.
    for (const auto& [source, name] : {std::pair{"authored/gao", "gao"}, {"authored/canyon", "canyon"},
                                       {"made/hat_flower", "hat_flower"}}) {
        SCOPED_TRACE(name);
        const std::vector<std::uint8_t> bytes = fileBytes(out() / name);
        EXPECT_EQ(bytes, engine::BundleFolder::pack(folder.path() / source).value());
        EXPECT_TRUE(engine::BundleReader::read(bytes));
    }
    // The template and the sprite are both called Gao.json, yet remain two entries because their
    // folders differ.
    EXPECT_EQ(engine::BundleReader::read(fileBytes(out() / "gao")).value().entries.size(), 2u);
}

TEST_F(BundlePackerTest, ADroppedFolderIsNoLongerPackedAndAnUnchangedOneIsLeftAlone) {
    ASSERT_TRUE(BundlePacker(out()).pack({root("authored"), root("made")}));
    // Read after the first pack and compared after the second; an equal time means the file was
    // not written again.
    const auto before = std::filesystem::last_write_time(out() / "gao");
    folder.put("out/bundles.stamp", "");
    std::filesystem::remove_all(root("made"));
    // The root is put back empty because the second pack is still given it as a source.
    std::filesystem::create_directories(root("made"));

    ASSERT_TRUE(BundlePacker(out()).pack({root("authored"), root("made")}));
    EXPECT_FALSE(std::filesystem::exists(out() / "hat_flower"));
    EXPECT_TRUE(std::filesystem::exists(out() / "bundles.stamp")) << "only bundles are cleared away";
    EXPECT_EQ(std::filesystem::last_write_time(out() / "gao"), before);
}

TEST_F(BundlePackerTest, RefusesABundleWithTwoSourcesOrANameTheGameNeverAsksFor) {
    const struct {
        const char* file;
        const char* error;
    } cases[] = {
        {"made/gao/templates/Gao.json", "bundle gao has two sources"},
        {"made/Hat_Crown/templates/Hat_Crown.json", "not a bundle name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Clears the previous case's folder; otherwise the duplicate gao would still be there when
        // the bad name is tried.
        std::filesystem::remove_all(root("made"));
        folder.put(c.file, "{}");
        const auto packed = BundlePacker(out()).pack({root("authored"), root("made")});
        ASSERT_FALSE(packed);
        // Matches a part of the message, so the packer may add details such as the path.
        EXPECT_NE(packed.error().find(c.error), std::string::npos) << packed.error();
    }
}

}  // namespace
}  // namespace bundles
