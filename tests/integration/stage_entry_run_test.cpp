// `tiddlewhirl --stage N` for every stage the game has, theme by theme: the
// map takes the player from the title into the stage, downloading its
// theme's bundle first where it needs one, and a tap starts it.
#include "app/runner.h"

#include "engine/base/format.h"
#include "stage/stage_manager.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/support/class_wide_state.h"
#include "tests/support/trace_faults.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace tw {
// Names the theme in the test's listing.
inline void PrintTo(StageTheme theme, std::ostream* out) { *out << enumName(theme); }
}  // namespace tw

namespace app {
namespace {

using tw::StageManager;
using tw::StageTheme;

// Taps from frame 40 on, so one lands after the scene, however long its
// download took.
std::string tapsFromTheMap() {
    std::string script;
    for (int frame = 40; frame < 160; frame += 20) script += engine::format("down {0} 0 540 960\nup {1} 0\n", frame, frame + 2);
    return script;
}

class StageEntry : public ::testing::TestWithParam<StageTheme> {};

TEST_P(StageEntry, EachStageOfTheThemeIsEnteredFromTheTitleAndStartsAtATap) {
    engine::testing::TempFolder folder;
    const std::string taps = (folder.path() / "taps.txt").string();
    std::ofstream(taps) << tapsFromTheMap();
    int entered = 0;
    for (int stage = 1; stage < 2000; ++stage) {
        if (StageManager::GetStageTheme(stage) != GetParam()) continue;
        SCOPED_TRACE(stage);
        const std::string number = std::to_string(stage);
        const std::string data = (folder.path() / number).string();
        tw::testing::resetClassWideState();
        std::ostringstream out, err;
        const int code = runTiddlewhirl({"--stage", number, "--frames", "160", "--input", taps, "--data", data}, out,
                                        err);
        tw::testing::resetClassWideState();
        ASSERT_EQ(code, 0) << err.str();
        const std::string trace = out.str();
        const std::string loaded = "scene: loaded " + StageManager::getStageSceneName(stage);
        const std::string starts = engine::format("[World] stage {0} starts: theme {1}", stage,
                                                  std::string(tw::enumName(GetParam())));
        EXPECT_NE(trace.find(loaded), std::string::npos) << trace;
        EXPECT_GT(trace.find(starts), trace.find(loaded)) << trace;
        EXPECT_EQ(tw::testing::faultsBesideBundles(trace), "");
        ++entered;
    }
    EXPECT_GT(entered, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryTheme, StageEntry,
                         ::testing::Values(StageTheme::CityOfBeginning, StageTheme::BlueSkyTown,
                                           StageTheme::SunshineHill, StageTheme::SingingForest,
                                           StageTheme::CanyonOfAdventure, StageTheme::Sweetland,
                                           StageTheme::BreezyBeach, StageTheme::Halloween, StageTheme::Harbor,
                                           StageTheme::Snowland, StageTheme::Miyako),
                         [](const auto& info) { return std::string(tw::enumName(info.param)); });

}  // namespace
}  // namespace app
