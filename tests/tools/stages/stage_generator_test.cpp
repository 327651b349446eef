// The checked-in stages are what the generator makes: one stage of each
// theme made again from the layout its proof names is the same file, byte
// for byte; and no stage is shorter, start to star, than the one before it.
#include "stage/stage_manager.h"
#include "tools/stages/proof_script.h"
#include "tools/stages/scene_writer.h"
#include "tools/stages/stage_plan.h"
#include "tools/stages/stage_rules.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace stages {
namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string assetPath(const std::string& folder, int stage, const char* extension) {
    char name[32];
    std::snprintf(name, sizeof name, "Stage%04d.%s", stage, extension);
    return std::string(TW_SOURCE_DIR) + "/assets/" + folder + "/" + name;
}

std::string sceneFile(int stage) { return assetPath("scenes", stage, "json"); }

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
        ASSERT_EQ(tw::StageManager::GetStageTheme(c.stage), c.theme);
        const std::optional<Proof> header = readProofHeader(readFile(assetPath("proofs", c.stage, "txt")));
        ASSERT_TRUE(header) << "the proof names no layout";
        const std::string made = writeScene(planStage(c.stage, header->seed, header->layout));
        EXPECT_TRUE(made == readFile(sceneFile(c.stage))) << "the checked-in stage is not what the generator makes";
    }
}

float starDistance(int stage) {
    const nlohmann::json scene = nlohmann::json::parse(readFile(sceneFile(stage)));
    float start[2] = {0, 0};
    float star[2] = {0, 0};
    for (const nlohmann::json& object : scene["objects"]) {
        const std::string name = object.value("name", "");
        if (name != "Pip" && name != "Star") continue;
        const nlohmann::json& p = object["transform"]["position"];
        float* into = name == "Pip" ? start : star;
        into[0] = p[0].get<float>();
        into[1] = p[2].get<float>();
    }
    return std::hypot(star[0] - start[0], star[1] - start[1]);
}

TEST(StageGenerator, NoStageOfARangeIsShorterThanTheOneBefore) {
    int previous = 0;
    for (const int stage : generatedStages()) {
        if (previous != 0 && stage == previous + 1) {
            EXPECT_GE(starDistance(stage), starDistance(previous) - 0.01f) << "stage " << stage;
        }
        previous = stage;
    }
}

}  // namespace
}  // namespace stages
