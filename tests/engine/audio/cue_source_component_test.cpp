/*
 * Runs the CueSource component inside a loaded scene and checks that its calls reach the kit of
 * the engine's audio module. The fixture writes a small scene, loads it and hands out its
 * component; the tests then play, stop or switch off the object and read the kit's recorder. The
 * sheets a play needs must be added to the same kit before it.
 */
#include "engine/audio/audio_module.h"
#include "engine/audio/cue_source.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "tests/engine/scene/scene_files_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;
using Lines = std::vector<std::string>;

class CueSourceComponentTest : public testing::SceneFilesTest {
protected:
    // Writes a scene with one object, _Audio, whose CueSource takes the given cue and sheet, loads
    // it and returns that component. The names are pasted into the JSON unescaped, so they must
    // contain no quotes or backslashes. The scene owns the component, so the reference is good
    // only while that scene stays loaded.
    CueSource& source(const char* cue, const char* sheet = "") {
        write("scenes", "audio", std::string(R"({"objects": [{"name": "_Audio", "components": [{"type": "CueSource",
            "fields": {"cueName": ")") + cue + R"(", "cueSheet": ")" + sheet + R"("}}]}]})");
        std::string error;
        EXPECT_TRUE(scenes.loadSceneNow("audio", LoadMode::Single, error)) << error;
        return *scenes.findObject("_Audio")->getComponent<CueSource>();
    }

    AudioModule& audio = engine.get<AudioModule>();
    // Bound through audio, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    AudioKit& kit = audio.kit();
};

TEST_F(CueSourceComponentTest, BackendRecordsEveryCallInOrder) {
    Lines heard;  // what the runner's "sounds" lines would print, as they happen
    // Added before the first call, because heard is later compared with the whole trace.
    kit.recorder().addListener([&](const AudioRecord& record) { heard.push_back(record.line()); });

    kit.cueSheets().add("BGM_Home", "BGM_Home.acb", "BGM_Home.awb");
    kit.categories().setVolume("SE", 0.0f);
    CueSource& music = source("Home", "BGM_Home");
    EXPECT_EQ(music.cueName(), "Home");
    EXPECT_EQ(music.cueSheet(), "BGM_Home");
    music.setPitch(-80.0f);
    Playback playing = music.play();
    EXPECT_TRUE(music.isPlaying());
    playing.setVolume(0.5f);
    playing.setPitch(1.0f + 0.01f * 32.0f);  // 1.31999993f
    // Ends the playback through its source, which gives one line without a number instead of one
    // for #1.
    music.stop();
    EXPECT_FALSE(playing.isPlaying());
    kit.cueSheets().remove("BGM_Home");

    const Lines expected = {
        "add BGM_Home BGM_Home.acb BGM_Home.awb",
        "category SE volume=0",
        "pitch Home -80",
        "play Home #1 sheet=BGM_Home volume=1 pitch=-80",
        "volume Home #1 0.5",
        "pitch Home #1 1.32",  // seven significant digits, as every number of the trace
        "stop Home",
        "remove BGM_Home",
    };
    EXPECT_EQ(kit.recorder().lines(), expected);
    EXPECT_EQ(heard, expected);
}

TEST_F(CueSourceComponentTest, PlayerValuesStayForLaterPlaysAndAMissingCueIsSkipped) {
    kit.cueSheets().add("SE", "SE.acb", "SE.awb", {"Jump00"});
    CueSource& jump = source("Jump00");
    jump.player().setVolume(0.2f);
    jump.player().setPitch(-160.0f);
    jump.play();
    jump.play();
    const std::vector<AudioRecord>& records = kit.recorder().records();
    // One add and two plays. The values set on the player with nothing playing wrote no records,
    // unlike the source's own setPitch in the test above.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2].volume, 0.2f);
    EXPECT_EQ(records[2].pitch, -160.0f);

    LogCapture log;
    // Also ends the two earlier plays, so isPlaying() is false after the skipped one.
    kit.cueSheets().remove("SE");
    EXPECT_EQ(jump.play().id(), 0u);
    EXPECT_FALSE(jump.isPlaying());
    EXPECT_EQ(kit.recorder().lines().back(), "remove SE") << "a skipped play records nothing";
    EXPECT_TRUE(log.contains("[AudioKit] cue 'Jump00' is not in no loaded cue sheet"));
}

TEST_F(CueSourceComponentTest, SwitchingOffStopsAndAnInactiveSourceDoesNotPlay) {
    kit.cueSheets().add("SE", "SE.acb", "SE.awb");
    CueSource& click = source("Click");
    click.play();
    // Switching the object off stops its playback, recorded as a stop of the source.
    click.sceneObject().setActive(false);
    EXPECT_FALSE(click.isPlaying());
    EXPECT_EQ(kit.recorder().lines().back(), "stop Click");

    LogCapture log;
    // Refused by the component itself, as the log prefix shows, although the sheet is loaded and
    // holds the cue.
    EXPECT_EQ(click.play().id(), 0u);
    EXPECT_TRUE(log.contains("[CueSource] '_Audio' is inactive or disabled; cue 'Click' not played"));
    click.sceneObject().setActive(true);
    // The three are add, play and stop. Neither the refused play nor switching the object back on
    // adds one, so the cue does not start again by itself.
    EXPECT_EQ(kit.recorder().lines().size(), 3u) << "an idle source records no stop when switched off";
}

}  // namespace
}  // namespace engine
