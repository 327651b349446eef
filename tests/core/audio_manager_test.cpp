/*
 * Checks which sound calls the audio manager makes, and in what order, without listening to
 * anything. The audio kit's recorder writes each call as a line of text, and the tests compare
 * those lines with the expected sequence. Music sheets are loaded when a track starts and released
 * a while after it is replaced, so several tests step the engine and watch the set of registered
 * sheets. Because calls() empties the recorder, each comparison covers only what happened since
 * the one before.
 */
#include "core/audio_manager.h"

#include "core/core_module.h"
#include "engine/audio/audio_module.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "tests/engine/scene/scene_files_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An "_Audio" with a few effect sources and the Home and City tracks only.
constexpr const char* cSmallAudio = R"({"root": {
  "name": "_Audio",
  "components": [
    {"type": "AudioManager", "fields": {"mSeCueSheet": "SE"}},
    {"type": "CueSource", "fields": {"cueName": "Select", "cueSheet": "SE"}},
    {"type": "CueSource", "fields": {"cueName": "ClearJingle", "cueSheet": "SE"}},
    {"type": "CueSource", "fields": {"cueName": "NotAnEffect", "cueSheet": "SE"}},
    {"type": "CueSource", "fields": {"cueName": "Max", "cueSheet": "SE"}}
  ],
  "children": [
    {"name": "BGM_Home", "components": [{"type": "CueSource", "fields": {"cueName": "BGM_Home", "cueSheet": "BGM_Home"}}]},
    {"name": "BGM_City", "components": [{"type": "CueSource", "fields": {"cueName": "BGM_City", "cueSheet": "BGM_City"}}]}
  ]
}})";

class AudioManagerTest : public engine::testing::SceneFilesTest {
protected:
    // The template has to be written before makeAudio() asks the library for it.
    AudioManagerTest() { write("templates", "_Audio", cSmallAudio); }

    AudioManager& makeAudio() {
        engine::SceneObject* object = scenes.instantiate(*engine.library().getTemplate("_Audio"));
        // Drops whatever was recorded during set-up, so a test's first calls() starts with its own
        // actions.
        audio.kit().recorder().clear();
        return *object->getComponent<AudioManager>();
    }

    // Copies the lines and then clears the recorder. A bare calls() is therefore a way to discard
    // lines that a test does not care about.
    std::vector<std::string> calls() {
        std::vector<std::string> lines = audio.kit().recorder().lines();
        audio.kit().recorder().clear();
        return lines;
    }

    bool registered(const std::string& sheet) { return audio.kit().cueSheets().find(sheet) != nullptr; }

    // Steps until the sheet is gone; the game seconds from `since` then, or -1 after `limit` frames.
    double secondsUntilRemoved(const std::string& sheet, double since, int limit = 600) {
        // The sheet is looked up before each step, so one that is already gone costs no frame.
        for (int i = 0; i < limit && registered(sheet); ++i) engine.step();
        // Measured in game time, not in frames or real time, so a stopped time scale stops this
        // clock as well.
        return registered(sheet) ? -1.0 : engine::Time::timeExact() - since;
    }

    engine::LogCapture quiet;  // the small "_Audio" warns about its missing tracks
    engine::AudioModule& audio = engine.get<engine::AudioModule>();
    CoreModule& core = engine.add<CoreModule>();
};

TEST_F(AudioManagerTest, SwitchStopsTheOldTrackAndReleasesItsSheetOnTheFirstFrameAtOrAfterThreeSeconds) {
    AudioManager& manager = makeAudio();
    manager.startBGM(BgmTrack::Home);
    // The number after # counts plays across all sources: Home is #1 here and City becomes #2
    // below.
    EXPECT_THAT(calls(), ElementsAre("add BGM_Home BGM_Home.acb BGM_Home.awb", "play BGM_Home #1 sheet=BGM_Home volume=1 pitch=0"));
    engine.step();

    // Taken before the switch, since the three seconds run from that moment.
    const double switchedAt = engine::Time::timeExact();
    manager.startBGM(BgmTrack::City);
    // The old track stops before the new sheet is added, and no removal is listed yet: the old
    // sheet outlives its track for now.
    EXPECT_THAT(calls(), ElementsAre("stop BGM_Home", "add BGM_City BGM_City.acb BGM_City.awb",
                                     "play BGM_City #2 sheet=BGM_City volume=1 pitch=0"));
    EXPECT_EQ(manager.getCurrentTrack(), BgmTrack::City);

    const double waited = secondsUntilRemoved("BGM_Home", switchedAt);
    EXPECT_GE(waited, 3.0);
    // Time moves a frame at a time, so the release can be late by less than one frame: from 3.0 up
    // to about 3.017 seconds at 60 frames a second.
    EXPECT_LT(waited, 3.0 + 1.0 / 60.0);
    EXPECT_THAT(calls(), ElementsAre("remove BGM_Home"));
    EXPECT_TRUE(registered("BGM_City"));
}

TEST_F(AudioManagerTest, ReleaseNeverFiresWhileGameTimeStands) {
    AudioManager& manager = makeAudio();
    manager.startBGM(BgmTrack::Home);
    manager.startBGM(BgmTrack::City);
    engine::Time::setTimeScale(0.0f);
    // 400 frames would be over six seconds at normal speed, twice the delay, so a release counted
    // in frames or real time would show up here.
    EXPECT_EQ(secondsUntilRemoved("BGM_Home", 0.0, 400), -1.0);
    engine::Time::setTimeScale(1.0f);
    // The release was only held back, and it comes once time runs again. With a start of zero the
    // result is the plain game time, so being positive just means that the sheet went.
    EXPECT_GT(secondsUntilRemoved("BGM_Home", 0.0), 0.0);
}

TEST_F(AudioManagerTest, ReleaseIsSkippedWhenItsTrackIsCurrentAgain) {
    AudioManager& manager = makeAudio();
    manager.startBGM(BgmTrack::Home);
    manager.startBGM(BgmTrack::City);
    // About one second, well inside the delay, so the release of Home is still pending when Home
    // comes back.
    for (int i = 0; i < 60; ++i) engine.step();
    const double backAt = engine::Time::timeExact();
    manager.startBGM(BgmTrack::Home);
    EXPECT_TRUE(registered("BGM_Home"));  // still loaded: not added again
    calls();

    // Home's release falls due about three seconds after the first switch and City's about one
    // second later. This wait runs past both, so Home's release has had its chance and was
    // skipped.
    const double waited = secondsUntilRemoved("BGM_City", backAt);
    EXPECT_GE(waited, 3.0);
    // One removal in the whole wait; a second line would mean that the playing track had lost its
    // sheet.
    EXPECT_THAT(calls(), ElementsAre("remove BGM_City"));
    EXPECT_TRUE(registered("BGM_Home"));
}

TEST_F(AudioManagerTest, StartingTheCurrentTrackAgainOnlyPlaysIt) {
    AudioManager& manager = makeAudio();
    manager.startBGM(BgmTrack::Home);
    manager.startBGM(BgmTrack::Home);
    // One add and two plays, with no stop between them: the same track is not treated as a switch.
    EXPECT_THAT(calls(), ElementsAre("add BGM_Home BGM_Home.acb BGM_Home.awb", "play BGM_Home #1 sheet=BGM_Home volume=1 pitch=0",
                                     "play BGM_Home #2 sheet=BGM_Home volume=1 pitch=0"));
    // 240 frames are four seconds, longer than the release delay, so restarting has not scheduled
    // the track's own sheet for removal.
    EXPECT_EQ(secondsUntilRemoved("BGM_Home", 0.0, 240), -1.0);
}

TEST_F(AudioManagerTest, JinglesStopTheMusicAndKeepTheCurrentTrack) {
    AudioManager& manager = makeAudio();
    manager.startBGM(BgmTrack::City);
    calls();
    manager.startClearJingle();
    EXPECT_THAT(calls(), ElementsAre("stop BGM_City", "play ClearJingle #2 sheet=SE volume=1 pitch=0"));
    // The music is silent but still counts as current, so the track is not treated as replaced and
    // its sheet is not due for release.
    EXPECT_EQ(manager.getCurrentTrack(), BgmTrack::City);
    manager.startGameOverJingle();  // no source for it: only the stop
    // The stop is sent again although the music was already stopped by the first jingle; it does
    // not depend on the track being heard.
    EXPECT_THAT(calls(), ElementsAre("stop BGM_City"));
}

TEST_F(AudioManagerTest, EffectVolumeAndPitchStayForLaterPlays) {
    AudioManager& manager = makeAudio();
    manager.playSE(SoundEffect::Select, 0.5f, 0.0f);
    manager.playSE(SoundEffect::Select);
    manager.setPitch(SoundEffect::Select, -80.0f);
    manager.stopSE(SoundEffect::Select);
    // The first play starts with the source's old volume of 1, and 0.5 is then applied to playback
    // #1. The second play passes no values, yet starts at 0.5 because the source kept it. The last
    // pitch and stop lines carry no number, as they address the source and not one playback.
    EXPECT_THAT(calls(), ElementsAre("play Select #1 sheet=SE volume=1 pitch=0", "volume Select #1 0.5",
                                     "pitch Select #1 0", "play Select #2 sheet=SE volume=0.5 pitch=0",
                                     "pitch Select -80", "stop Select"));
}

TEST_F(AudioManagerTest, UnboundEffectsAndMuteDoNothing) {
    // Opened before the manager is made, because the warning under test comes during set-up.
    engine::LogCapture log;
    AudioManager& manager = makeAudio();
    manager.playSE(SoundEffect::None);
    // The small template has no source for this effect, nor for the two below, so the calls must
    // pass without a recorded line.
    manager.playSE(SoundEffect::Jump01, 1.0f, -80.0f);
    manager.stopSE(SoundEffect::Snow);
    manager.setPitch(SoundEffect::Raise, 10.0f);
    manager.toggleMute(SoundEffect::Select, true);
    manager.playSE(SoundEffect::Select);
    // Muting had no effect on the play: it is recorded at full volume.
    EXPECT_THAT(calls(), ElementsAre("play Select #1 sheet=SE volume=1 pitch=0"));
    // The one warning: the tracks without a source, named at set-up.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains("no music source for BGM_Forest, BGM_Canyon"));
}

TEST_F(AudioManagerTest, TrackWithoutASourceLoadsItsSheetAndPlaysNothing) {
    AudioManager& manager = makeAudio();
    manager.startBGM(BgmTrack::Home);
    manager.startBGM(BgmTrack::Boss);
    // Boss has a sheet but no source here: Home is stopped and the new sheet added, and no play
    // follows.
    EXPECT_THAT(calls(), ElementsAre("add BGM_Home BGM_Home.acb BGM_Home.awb", "play BGM_Home #1 sheet=BGM_Home volume=1 pitch=0",
                                     "stop BGM_Home", "add BGM_Boss BGM_Boss.acb BGM_Boss.awb"));
    manager.stopBGM();
    manager.startBGM(BgmTrack::City);
    // No stop is listed, either from stopBGM() or from the switch, because the Boss track has no
    // source to stop. City is play #2, so the silent track used up no number.
    EXPECT_THAT(calls(), ElementsAre("add BGM_City BGM_City.acb BGM_City.awb", "play BGM_City #2 sheet=BGM_City volume=1 pitch=0"));
}

TEST_F(AudioManagerTest, ThemesPickTheirTracksAndAnInvalidThemeWarnsEachCall) {
    const struct {
        StageTheme theme;
        BgmTrack track;
    } table[] = {
        {StageTheme::CityOfBeginning, BgmTrack::City},    {StageTheme::HomeStage, BgmTrack::Home},
        {StageTheme::BlueSkyTown, BgmTrack::City},        {StageTheme::SunshineHill, BgmTrack::Home},
        {StageTheme::SingingForest, BgmTrack::Forest},    {StageTheme::CanyonOfAdventure, BgmTrack::Canyon},
        {StageTheme::Sweetland, BgmTrack::Canyon},        {StageTheme::BreezyBeach, BgmTrack::Ocean},
        {StageTheme::Toybox, BgmTrack::Home},             {StageTheme::ForgottenOcean, BgmTrack::Home},
        {StageTheme::StardustCity, BgmTrack::Home},       {StageTheme::Halloween, BgmTrack::Halloween},
        {StageTheme::Harbor, BgmTrack::Harbor},           {StageTheme::Snowland, BgmTrack::Snowland},
        {StageTheme::Miyako, BgmTrack::City},             {StageTheme::Invalid, BgmTrack::Invalid},
        {StageTheme::Max, BgmTrack::Invalid},             {StageTheme(99), BgmTrack::Invalid},
    };
    AudioManager& manager = makeAudio();
    for (const auto& row : table) {
        EXPECT_EQ(AudioManager::GetThemeTrack(row.theme), row.track) << int(row.theme);
        // Starting an invalid theme is checked separately below, where the warnings are counted.
        if (row.track == BgmTrack::Invalid) continue;
        manager.startBGM(row.theme);
        EXPECT_EQ(manager.getCurrentTrack(), row.track) << int(row.theme);
    }

    // Puts the manager on a known track, Canyon, which the invalid themes must leave alone.
    manager.startBGM(StageTheme::Sweetland);
    calls();
    engine::LogCapture log;
    manager.startBGM(StageTheme::Invalid);
    manager.startBGM(StageTheme::Invalid);
    manager.startBGM(StageTheme::Max);
    // Three calls but two warnings: Invalid warns each time, while Max is ignored silently.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(log.contains("StageTheme is invalid."));
    EXPECT_THAT(calls(), IsEmpty());
    EXPECT_EQ(manager.getCurrentTrack(), BgmTrack::Canyon);
}

TEST(SoundNames, MemberNamesAndValuesMatchTheCueTable) {
    // Inserting or removing an effect shifts the values of those after it, so checks spread over
    // the range catch a change almost anywhere. Snow is 50 and the values start at zero, which
    // fits the count of 51.
    EXPECT_EQ(int(SoundEffect::Jump00), 4);
    EXPECT_EQ(int(SoundEffect::Raise), 21);
    EXPECT_EQ(int(SoundEffect::GameoverJingle), 25);
    EXPECT_EQ(int(SoundEffect::Rumbball), 31);
    EXPECT_EQ(int(SoundEffect::Snow), 50);
    EXPECT_EQ(AudioManager::cSeCount, 51);
    EXPECT_EQ(enumName(SoundEffect::RouletteDecide), "RouletteDecide");
    EXPECT_EQ(AudioManager::cBgmCount, 10);
    EXPECT_EQ(AudioManager::cueSheetName(BgmTrack::Prologue), "BGM_Prologue");
}

}  // namespace
}  // namespace tw
