/*
 * Runs the program in-process through runTiddlewhirl, handing it command-line arguments and two
 * string streams, and judges it by exit code and printed text. The character list is checked in
 * the default language and in Japanese, one character is built into the demo scene, and an unknown
 * name is turned down. No state is shared between the tests.
 */
#include "app/runner.h"

#include "tests/engine/storage/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace app {
namespace {

TEST(CharacterShowcaseRun, ListsEveryCharacterWithItsNameAndBundle) {
    struct Case {
        std::vector<std::string_view> args;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {{"--list-characters"}, "0 Pip \"Pip\" family Pip bundle pip (packaged)\n",
         "101 Hato_White \"White Hato\" family Hiyo bundle hiyo (server)\n"},
        {{"--list-characters", "--language", "ja"}, "0 Pip \"ピップ\" family Pip bundle pip (packaged)\n",
         "101 Hato_White \"しろハト\" family Hiyo bundle hiyo (server)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        std::ostringstream out, err;
        ASSERT_EQ(runTiddlewhirl(c.args, out, err), 0) << err.str();
        const std::string text = out.str();
        // Numbers start at 0 and the last is 101, so one line per character makes 102 line ends.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 102);
        EXPECT_EQ(text.find("\"\""), std::string::npos) << "a character without a name";
        EXPECT_NE(text.find(c.first), std::string::npos) << text;
        EXPECT_NE(text.find(c.last), std::string::npos);
        EXPECT_TRUE(err.str().empty()) << err.str();
    }
}

TEST(CharacterShowcaseRun, BuildsAPackagedCharacterIntoTheScene) {
    engine::testing::TempFolder data;
    const std::string dir = data.path().string();
    std::ostringstream out, err;
    // The load has to finish within these 10 frames, since the loaded and "is now" lines are
    // looked for in this one run's output.
    ASSERT_EQ(runTiddlewhirl({"--scene", "demo", "--frames", "10", "--data", dir, "--character", "Usa_Noble"}, out, err), 0)
        << err.str();
    const std::string text = out.str();
    EXPECT_NE(text.find("chara: loading Usa_Noble from usa (packaged)"), std::string::npos) << text;
    EXPECT_NE(text.find("chara: Usa_Noble loaded"), std::string::npos) << text;
    EXPECT_NE(text.find("chara: ball Pip is now Usa_Noble"), std::string::npos) << text;
}

TEST(CharacterShowcaseRun, RefusesAnUnknownCharacter) {
    std::ostringstream out, err;
    // A bad argument ends with code 2 and explains itself on the error stream.
    EXPECT_EQ(runTiddlewhirl({"--character", "Nobody"}, out, err), 2);
    EXPECT_NE(err.str().find("--character expects a character name"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace app
