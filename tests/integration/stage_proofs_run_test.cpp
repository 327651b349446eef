// Every stored proof, played as its header says: `--stage N --input` the
// proof on an empty data folder reaches the stage's goal; past the tutorial,
// in two shots or more and through one of the theme's toys.
#include "app/runner.h"
#include "engine/base/format.h"
#include "stage/stage_manager.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/support/class_wide_state.h"
#include "tools/stages/stage_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace stages {
namespace {

// Made by hand with no toy: the boss's, its boss and its star alone, and the
// plain fields 12, 13 and 80.
const std::set<int> cWithoutToys{12, 13, 80, 300};

struct NumberRange {
    int first;
    int last;
};

std::string proofFile(int stage) {
    return engine::format("{0}/assets/proofs/Stage{1:D4}.txt", TW_SOURCE_DIR, stage);
}

std::vector<int> provenStages(NumberRange range) {
    std::vector<int> stages;
    for (const std::span<const int> list : {generatedStages(), provenByHand()}) {
        for (const int stage : list) {
            if (stage >= range.first && stage <= range.last) stages.push_back(stage);
        }
    }
    return stages;
}

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class StageProofs : public ::testing::TestWithParam<NumberRange> {
protected:
    engine::testing::TempFolder data;
};

TEST_P(StageProofs, EachProofClearsItsStageAsAPlayerWould) {
    const std::vector<int> stages = provenStages(GetParam());
    ASSERT_FALSE(stages.empty());
    for (const int stage : stages) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const std::string proof = proofFile(stage);
        ASSERT_TRUE(std::filesystem::exists(proof)) << proof;
        const std::filesystem::path folder = data.path() / std::to_string(stage);
        std::filesystem::create_directories(folder);
        const std::string number = std::to_string(stage);
        tw::testing::resetClassWideState();
        std::ostringstream out, err;
        ASSERT_EQ(app::runTiddlewhirl({"--stage", number, "--input", proof, "--data", folder.string()}, out, err), 0)
            << err.str();
        tw::testing::resetClassWideState();
        const std::string trace = out.str();
        const auto goal = trace.find(" ball: goal");
        ASSERT_NE(goal, std::string::npos) << "no goal";
        if (isTutorial(stage)) continue;
        const std::string played = trace.substr(0, goal);
        EXPECT_GE(count(played, " ball: shot: "), 2);
        if (cWithoutToys.contains(stage)) continue;
        EXPECT_NE(played.find(" toy: "), std::string::npos) << "no toy acts before the goal";
    }
}

// One range a test, so ctest replays them side by side.
INSTANTIATE_TEST_SUITE_P(Ranges, StageProofs,
                         ::testing::Values(NumberRange{1, 20}, NumberRange{21, 37}, NumberRange{40, 59},
                                           NumberRange{65, 79}, NumberRange{80, 99}, NumberRange{100, 119},
                                           NumberRange{120, 140}, NumberRange{200, 209}, NumberRange{210, 222},
                                           NumberRange{300, 320}, NumberRange{1000, 1010}),
                         [](const ::testing::TestParamInfo<NumberRange>& info) {
                             return engine::format("Stages{0}To{1}", info.param.first, info.param.last);
                         });

}  // namespace
}  // namespace stages
