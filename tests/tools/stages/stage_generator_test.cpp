// The checked-in stages are what the generator makes: one stage of each
// theme made again from the layout its proof names is the same file, byte
// for byte; and no stage it makes is shorter, start to star, than a stage
// whose goal leads to it.
#include "stage/stage_manager.h"
#include "stage/stage_route_table.h"
#include "tools/stages/proof_script.h"
#include "tools/stages/scene_writer.h"
#include "tools/stages/stage_plan.h"
#include "tools/stages/stage_rules.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <optional>
#include <fstream>
#include <sstream>
#include <string>

namespace stages {
namespace {

// A file that can't be opened gives an empty string, which starDistance() takes to mean that there
// is no scene. Binary mode keeps line endings as they are, as the byte for byte comparison needs.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Pads the number to four digits: folder "proofs", stage 4 and "txt" end in
// "/assets/proofs/Stage0004.txt".
std::string assetPath(const std::string& folder, int stage, const char* extension) {
    char name[32];
    std::snprintf(name, sizeof name, "Stage%04d.%s", stage, extension);
    return std::string(TW_SOURCE_DIR) + "/assets/" + folder + "/" + name;
}

std::string sceneFile(int stage) { return assetPath(sceneFolder(stage), stage, "json"); }

TEST(StageGenerator, MakesTheCheckedInStageOfEachThemeAgain) {
    using enum tw::StageTheme;
    const struct {
        int stage;
        tw::StageTheme theme;
    } cases[] = {{4, BlueSkyTown},          {19, SunshineHill}, {9, SingingForest}, {66, CanyonOfAdventure},
                 {81, BreezyBeach},         {100, Harbor},      {120, Sweetland},   {201, Halloween},
                 {210, Snowland},           {301, Miyako},      {1000, CityOfBeginning}};
    for (const auto& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        // Makes sure that the stage still stands for its theme; otherwise a theme could drop out
        // of the test unnoticed.
        ASSERT_EQ(tw::StageManager::GetStageTheme(c.stage), c.theme);
        const std::optional<Proof> header = readProofHeader(readFile(assetPath("proofs", c.stage, "txt")));
        ASSERT_TRUE(header) << "the proof names no layout";
        // The seed and the layout come from the proof's header. With the stage number they are all
        // that the plan is given, so the same file has to come out each time.
        const std::string made = writeScene(planStage(c.stage, header->seed, header->layout));
        // A plain comparison and not EXPECT_EQ, which would print both whole files on a mismatch.
        EXPECT_TRUE(made == readFile(sceneFile(c.stage))) << "the checked-in stage is not what the generator makes";
    }
}

// Nothing for a stage without a scene of its own or without a star.
std::optional<float> starDistance(int stage) {
    const std::string text = readFile(sceneFile(stage));
    if (text.empty()) return std::nullopt;
    const nlohmann::json scene = nlohmann::json::parse(text);
    std::optional<std::array<float, 2>> start, star;
    for (const nlohmann::json& object : scene["objects"]) {
        const std::string name = object.value("name", "");
        if ((name != "Pip" && name != "Star") || !object.contains("transform")) continue;
        // Entries 0 and 2 are x and z. Height is left out, so this is the distance over the
        // ground.
        const nlohmann::json& p = object["transform"]["position"];
        (name == "Pip" ? start : star) = std::array{p[0].get<float>(), p[2].get<float>()};
    }
    if (!start || !star) return std::nullopt;
    return std::hypot((*star)[0] - (*start)[0], (*star)[1] - (*start)[1]);
}

TEST(StageGenerator, NoStageItMakesIsShorterThanOneWhoseGoalLeadsToIt) {
    const tw::StageRouteTable routes = tw::StageRouteTable::load();
    int checked = 0;
    for (const auto& [number, row] : routes.stages()) {
        const std::optional<float> from = starDistance(number);
        if (!from) continue;
        for (const std::int32_t next : row.next) {
            // The rule binds generated stages, so a hand-authored one is skipped as the target. It
            // still counts as the stage that leads there.
            if (isHandAuthored(next)) continue;
            const std::optional<float> to = starDistance(next);
            if (!to) continue;
            // The small allowance absorbs rounding in the float positions.
            EXPECT_GE(*to, *from - 0.01f) << number << " leads to " << next;
            ++checked;
        }
    }
    // Guards against a pass in which most pairs were skipped for want of a scene or a star.
    EXPECT_GT(checked, 150);
}

}  // namespace
}  // namespace stages
