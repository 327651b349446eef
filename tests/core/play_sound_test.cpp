/*
 * Builds a PlaySound component from template files, triggers it by activation and by direct calls,
 * and compares the lines the audio kit's recorder took down. The "_Audio" object with the
 * AudioManager is instantiated only by the test that expects sound; the other test leaves it out
 * to reach the silent path.
 */
#include "core/play_sound.h"

#include "core/audio_manager.h"
#include "core/core_module.h"
#include "engine/audio/audio_module.h"
#include "engine/base/log.h"
#include "tests/engine/scene/scene_files_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tw {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PlaySoundTest : public engine::testing::SceneFilesTest {
protected:
    PlaySoundTest() {
        write("templates", "_Audio", R"({"root": {"name": "_Audio", "components": [
            {"type": "AudioManager", "fields": {"mSeCueSheet": "SE"}},
            {"type": "CueSource", "fields": {"cueName": "Select", "cueSheet": "SE"}}]}})");
        // The template is inactive, so instantiating it does not yet trigger the two play flags;
        // the test chooses the moment with setActive(true).
        write("templates", "Chime", R"({"root": {"name": "Chime", "active": false, "components": [
            {"type": "PlaySound", "fields": {"SoundID": "Select", "Volume": 0.5, "Pitch": 2,
                                             "PlayOnAwake": true, "PlayOnEnable": true}}]}})");
    }

    // Empties the recorder as it reads, so each check sees only what was recorded since the
    // previous call.
    std::vector<std::string> calls() {
        std::vector<std::string> lines = audio.kit().recorder().lines();
        audio.kit().recorder().clear();
        return lines;
    }

    PlaySound& chime() {
        engine::SceneObject* object = scenes.instantiate(*engine.library().getTemplate("Chime"));
        return *object->getComponent<PlaySound>();
    }

    engine::LogCapture log;
    engine::AudioModule& audio = engine.get<engine::AudioModule>();
    CoreModule& core = engine.add<CoreModule>();
};

TEST_F(PlaySoundTest, PlaysOnCreateAndOnEnableAndEitherDirectionButNotOnResetOrDone) {
    scenes.instantiate(*engine.library().getTemplate("_Audio"));
    PlaySound& sound = chime();
    calls();
    sound.sceneObject().setActive(true);  // first activation: once for the create, once for the enable
    // Two plays of three lines each. The first starts at volume 1 and pitch 0 and gets 0.5 and 2
    // straight afterwards; the second already starts with them.
    EXPECT_THAT(calls(), ElementsAre("play Select #1 sheet=SE volume=1 pitch=0", "volume Select #1 0.5",
                                     "pitch Select #1 2", "play Select #2 sheet=SE volume=0.5 pitch=2",
                                     "volume Select #2 0.5", "pitch Select #2 2"));
    sound.playReverse();
    EXPECT_EQ(calls().size(), 3u);
    sound.reset(false);
    sound.done(false);
    // A few frames give a delayed play the chance to show itself before the recorder is checked.
    for (int i = 0; i < 3; ++i) engine.step();
    EXPECT_THAT(calls(), IsEmpty());
    EXPECT_FALSE(sound.isAvailable());  // the clock never started
}

TEST_F(PlaySoundTest, WithoutAudioObjectItStaysSilentAndSaysSoOnce) {
    PlaySound& sound = chime();
    sound.sceneObject().setActive(true);
    // Activation and this explicit play both come before the check, so a count of one means the
    // warning is not repeated.
    sound.resetAndPlay();
    EXPECT_THAT(calls(), IsEmpty());
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains("[PlaySound] 'Chime' found no AudioManager"));
}

}  // namespace
}  // namespace tw
