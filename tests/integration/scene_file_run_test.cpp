#include "app/runner.h"
#include "engine/storage/asset_paths.h"
#include "tests/engine/storage/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace app {
namespace {

TEST(SceneFileRun, RefusesARepeatedKeyOrAnUnreachableNameWithOneLineAndCode2) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"objects": [{"name": "Gate", "layer": 1, "layer": 2}]})",
         "scenes/broken.json: object 'Gate', key 'layer': given twice"},
        {R"({"objects": [{"name": "Gate", "children": [{"name": "a/b"}]}]})",
         "scenes/broken.json: object 'Gate/?', field 'name': 'a/b' cannot name an object"},
    };
    for (const auto& c : cases) {
        engine::testing::TempFolder assets;
        assets.put("scenes/broken.json", c.text);
        engine::AssetPaths::setRoot(assets.path());
        std::ostringstream out, err;
        const int code = runTiddlewhirl({"--scene", "broken"}, out, err);
        engine::AssetPaths::resetRoot();
        const std::string message = err.str();
        EXPECT_EQ(code, 2) << c.text;
        EXPECT_NE(message.find(c.error), std::string::npos) << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    }
}

}  // namespace
}  // namespace app
