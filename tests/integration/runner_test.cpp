#include "app/runner.h"

#include "engine/storage/asset_paths.h"
#include "tests/engine/storage/temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace app {
namespace {

struct RunResult {
    int code;
    std::string out;
    std::string err;
};

RunResult run(std::vector<std::string_view> args) {
    std::ostringstream out, err;
    int code = runTiddlewhirl(args, out, err);
    return {code, out.str(), err.str()};
}

TEST(Runner, DemoRunIsIdenticalEveryTime) {
    engine::testing::TempFolder data;
    const std::string dir = data.path().string();
    const std::string script = std::string(TW_SOURCE_DIR) + "/assets/scripts/demo.txt";
    std::vector<std::string_view> args = {"--scene", "demo", "--frames", "200", "--input", script, "--data", dir};
    RunResult first = run(args);
    RunResult second = run(args);
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    EXPECT_NE(first.out.find("00000 scene: loaded demo"), std::string::npos);
    EXPECT_NE(first.out.find("00020 input: down finger 0 at (540, 960)"), std::string::npos);
    EXPECT_NE(first.out.find("object: created Orb 1"), std::string::npos);
    EXPECT_NE(first.out.find("00200 run: ended"), std::string::npos);
}

// `tiddlewhirl` without a scene, as `make run` plays it: the title, Start,
// the prologue and on into the first tutorial stage and its shot hint.
TEST(Runner, ANewGameFromTheTitleReachesItsFirstShotTheSameEveryRun) {
    const std::string script = std::string(TW_SOURCE_DIR) + "/assets/scripts/game_new.txt";
    const auto runOnce = [&script] {
        engine::testing::TempFolder data;
        const std::string dir = data.path().string();
        return run({"--frames", "1700", "--input", script, "--data", dir, "--trace", "sound"});
    };
    RunResult first = runOnce();
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(first.out, runOnce().out);
    std::size_t at = 0;
    for (const char* line : {"00000 scene: loaded Title", "00121 info: [UIManagerTitle] buttons shown",
                             "sound: play Maxpower", "[UIManagerTitle] start: prologue", "scene: loaded Prologue",
                             "[Prologue] page 7 of 7",
                             "[Prologue] the story is over: the stage manager takes stage 1001",
                             "scene: loaded Stage1001", "[UIManagerHint] hint Tutorial_Shot shown",
                             "[UIManagerHint] hint Tutorial_Shot closed", "ball: state Shoot"}) {
        at = first.out.find(line, at);
        EXPECT_NE(at, std::string::npos) << line;
        if (at == std::string::npos) break;
    }
}

// As the title continues a saved game: the map, then the stage after a tap.
TEST(Runner, AStageIsReachedThroughTheMapAfterATapTheSameEveryRun) {
    const std::string script = std::string(TW_SOURCE_DIR) + "/assets/scripts/stage_map.txt";
    // Each run from a new game, in a data folder of its own.
    const auto runOnce = [&script] {
        engine::testing::TempFolder data;
        const std::string dir = data.path().string();
        return run({"--stage", "13", "--frames", "160", "--input", script, "--data", dir});
    };
    RunResult first = runOnce();
    ASSERT_EQ(first.code, 0) << first.err;
    RunResult second = runOnce();
    EXPECT_EQ(first.out, second.out);
    for (const char* line : {"00000 scene: loaded Title", "00000 scene: loaded StageManager",
                             "[StageManager] map shown", "scene: unloaded Title", "scene: loaded Stage0013",
                             "[StageManager] tap to start", "00104 input: up finger 0",
                             "[StageManager] stage 13 started", "[StageManager] map hidden"}) {
        EXPECT_NE(first.out.find(line), std::string::npos) << line;
    }
    EXPECT_LT(first.out.find("tap to start"), first.out.find("stage 13 started"));
    EXPECT_EQ(first.out.find("LastStage is Invalid"), std::string::npos) << "the title is there to leave";
}

TEST(Runner, TheStarterLoadsMainWhoseStageOneReloadsAtATapOnRetry) {
    engine::testing::TempFolder data;
    const std::string dir = data.path().string();
    const std::string script = std::string(TW_SOURCE_DIR) + "/assets/scripts/Start.txt";
    RunResult r = run({"--scene", "Start", "--frames", "240", "--input", script, "--data", dir});
    ASSERT_EQ(r.code, 0) << r.err;
    for (const char* line : {"scene: unloaded Start", "scene: loaded Main", "[ScoreScene] Your Score: 0",
                             "click: MasterCanvas/ScoreScreen/Buttons/ButtonRetry", "[ScoreScene] retry",
                             "scene: unloaded Stage0001"}) {
        EXPECT_NE(r.out.find(line), std::string::npos) << line;
    }
    const std::size_t first = r.out.find("[SequenceLoader] Stage0001 loaded");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(r.out.find("[SequenceLoader] Stage0001 loaded", first + 1), std::string::npos) << "loaded again";
}

TEST(Runner, RefusesBadInputWithOneLineAndCode2) {
    engine::testing::TempFolder data;
    data.put("bad.txt", "down 1 0 10 10\nup x 0\n");
    const std::string badScript = (data.path() / "bad.txt").string();
    const std::string dir = data.path().string();
    struct Case {
        std::vector<std::string_view> args;
        std::string_view errorFragment;
    };
    const Case cases[] = {
        {{"--scene", "no_such_scene"}, "no_such_scene"},
        {{"--frames", "-3"}, "--frames"},
        {{"--screen", "wide"}, "--screen"},
        {{"--bogus"}, "unknown argument"},
        {{"--seed"}, "needs a value"},
        {{"--input", badScript}, "bad.txt:2:"},
        {{"--input", "/no/such/file.txt"}, "/no/such/file.txt"},
        {{"--language", "xx"}, "--language"},
        {{"--stage", "x"}, "--stage"},
        {{"--stage", "-1", "--data", dir}, "--stage -1 "},
        {{"--stage", "9000", "--data", dir}, "--stage 9000 "},
        {{"--stage", "38", "--data", dir}, "--stage 38 has no scene Stage0038"},
        {{"--frames", "10", "--capture", "11", "--data", dir}, "--capture 11 "},
        {{"--data", badScript}, "bad.txt is a file"},
        {{"--trace", "everything"}, "--trace"},
        {{"--window", "--capture", "5"}, "--window"},
        {{"--window", "--input", badScript}, "--window"},
        {{"--window", "--audio-out", "x.wav"}, "--window"},
        {{"--record", ""}, "--record"},
    };
    for (const Case& c : cases) {
        RunResult r = run(c.args);
        EXPECT_EQ(r.code, 2) << c.errorFragment;
        EXPECT_NE(r.err.find(c.errorFragment), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST(Runner, RefusesAMalformedSceneNamingFileAndObject) {
    engine::testing::TempFolder assets;
    assets.put("scenes/broken.json",
               R"({ "objects": [ { "name": "A", "components": [ { "type": "NoSuchThing" } ] } ] })");
    engine::AssetPaths::setRoot(assets.path());
    RunResult r = run({"--scene", "broken"});
    engine::AssetPaths::resetRoot();
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("broken.json"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("NoSuchThing"), std::string::npos) << r.err;
}

TEST(Runner, HelpAndVersion) {
    RunResult help = run({"--help"});
    EXPECT_EQ(help.code, 0);
    for (std::string_view flag : {"--scene", "--frames", "--input", "--seed", "--data", "--screen", "--language"}) {
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
    }
    EXPECT_NE(help.out.find("--clock YYYY-MM-DDTHH:MM:SS"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("hold the local clock at that date and time for the whole run\n"), std::string::npos);
    RunResult version = run({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out.rfind("tiddlewhirl ", 0), 0u);
}

}  // namespace
}  // namespace app
