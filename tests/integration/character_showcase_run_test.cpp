#include "app/runner.h"

#include "tests/engine/storage/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace app {
namespace {

TEST(CharacterShowcaseRun, ListsEveryCharacterWithItsBundle) {
    std::ostringstream out, err;
    ASSERT_EQ(runTiddlewhirl({"--list-characters"}, out, err), 0) << err.str();
    const std::string text = out.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 102);
    EXPECT_NE(text.find("0 Pip family Pip bundle pip (packaged)\n"), std::string::npos);
    EXPECT_NE(text.find("101 Hato_White family Hiyo bundle hiyo (server)\n"), std::string::npos);
}

TEST(CharacterShowcaseRun, BuildsAPackagedCharacterIntoTheScene) {
    engine::testing::TempFolder data;
    const std::string dir = data.path().string();
    std::ostringstream out, err;
    ASSERT_EQ(runTiddlewhirl({"--scene", "demo", "--frames", "10", "--data", dir, "--character", "Usa_Noble"}, out, err), 0)
        << err.str();
    const std::string text = out.str();
    EXPECT_NE(text.find("chara: loading Usa_Noble from usa at jar:file://"), std::string::npos) << text;
    EXPECT_NE(text.find("chara: Usa_Noble loaded"), std::string::npos) << text;
    EXPECT_NE(text.find("chara: ball Pip is now Usa_Noble"), std::string::npos) << text;
}

TEST(CharacterShowcaseRun, RefusesAnUnknownCharacter) {
    std::ostringstream out, err;
    EXPECT_EQ(runTiddlewhirl({"--character", "Nobody"}, out, err), 2);
    EXPECT_NE(err.str().find("--character expects a character name"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace app
