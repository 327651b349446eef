/*
 * Plays whole games through runTiddlewhirl and judges them by the text they print. Each test lets
 * a first run draw a character and download its bundle, then starts a second run on the same data
 * folder, which must show that character without asking for the bundle again. The character isn't
 * fixed here: given() reads its name out of the trace and bundleOf() turns it into the bundle name
 * the request line must carry. The fixture's folder joins the two runs, so their order matters:
 * the first fills the cache that the second reads.
 */
#include "app/runner.h"

#include "ball/rumblet_manager.h"
#include "online/bundles/bundle_manager.h"
#include "tests/engine/storage/temp_folder.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace app {
namespace {

std::string run(std::vector<std::string_view> args, const std::filesystem::path& data) {
    // The arguments are views, so the folder's text needs a named string that lives until the run
    // returns.
    const std::string dir = data.string();
    args.insert(args.end(), {"--data", dir});
    std::ostringstream out, err;
    EXPECT_EQ(runTiddlewhirl(args, out, err), 0) << err.str();
    return out.str();
}

std::string script(const char* name) { return std::string(TW_SOURCE_DIR) + "/assets/scripts/" + name; }

// The character a trace says was given, by the line that says it.
std::string given(const std::string& trace, const std::string& pattern) {
    std::smatch found;
    EXPECT_TRUE(std::regex_search(trace, found, std::regex(pattern))) << pattern << "\n" << trace;
    // Group 1 is the bracketed name in the pattern. With no match the result holds no groups, so
    // the caller gets an empty name after the failure is recorded.
    return found.size() > 1 ? found[1].str() : std::string();
}

std::string bundleOf(const std::string& character) {
    tw::RumbletManager::LoadCharaData();
    const auto id = engine::enumFromName<tw::RumbletID>(character);
    if (!id) {
        ADD_FAILURE() << "no character " << character;
        return {};
    }
    const tw::BundleID bundle = tw::RumbletManager::Family2BandleID(tw::RumbletManager::GetFamily(*id));
    // The enum's order matters: a bundle at or below _PACKAGED_ counts as packaged, and drawing
    // such a character would prove nothing about downloading.
    EXPECT_GT(static_cast<int>(bundle), static_cast<int>(tw::BundleID::_PACKAGED_)) << character << " is packaged";
    return tw::BundleManager::getBundleName(bundle);
}

// Fresh data folders, as a new player's phone has.
class ServerCharacterRun : public ::testing::Test {
protected:
    engine::testing::TempFolder data;
};

// The whole loop as `make run` plays it, its clock held so the draw is the
// same each time: the buddy shop's capsule gives a character from the
// content server, downloaded then, shown in its own model, and cached.
TEST_F(ServerCharacterRun, TheBuddyShopsDrawDownloadsShowsAndCachesAServerCharacter) {
    const std::string input = script("game_loop.txt");
    const std::string trace =
        run({"--scene", "Title", "--frames", "9800", "--input", input, "--clock", "2026-12-31T08:00:00"}, data.path());
    const std::string drawn = given(trace, R"(\[HomeStage\] capsule opens: (\w+) \(new\))");
    const std::string bundle = bundleOf(drawn);
    EXPECT_NE(trace.find("net: GET /bundles/" + bundle + " 200\n"), std::string::npos) << trace;
    EXPECT_NE(trace.find("capsule: figure " + drawn + " in " + drawn + "'s model"), std::string::npos) << trace;

    // Stricter than the scout test below: this second run may print no net line at all, not just
    // no bundle request.
    const std::string again = run({"--scene", "demo", "--frames", "20", "--character", drawn}, data.path());
    EXPECT_EQ(again.find("net: "), std::string::npos) << again;
    EXPECT_NE(again.find("chara: " + drawn + " loaded: " + drawn + "'s model"), std::string::npos) << again;
}

TEST_F(ServerCharacterRun, AScoutPackDownloadsShowsAndCachesAServerCharacter) {
    const std::string input = script("scout_demo.txt");
    const std::vector<std::string_view> demo = {"--scene", "scout_demo", "--frames", "2330", "--input", input};
    const std::string first = run(demo, data.path());
    const std::string granted = given(first, R"(\[UIScoutWindow\] granted (\w+) \(new\))");
    EXPECT_NE(first.find("net: GET /bundles/" + bundleOf(granted) + " 200\n"), std::string::npos) << first;
    EXPECT_NE(first.find("capsule: figure " + granted + " in " + granted + "'s model"), std::string::npos) << first;

    // run() takes its arguments by value, so the folder added for the first run is not in `demo`
    // and the list can be used again as it is.
    const std::string second = run(demo, data.path());
    EXPECT_EQ(second.find("net: GET /bundles/"), std::string::npos) << second;
    EXPECT_NE(second.find("capsule: figure " + granted + " in " + granted + "'s model"), std::string::npos) << second;
}

}  // namespace
}  // namespace app
