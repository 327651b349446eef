/*
 * Checks the values a SoundSource keeps in its player and how they reach playbacks. A new play
 * starts with the player's current volume and pitch; one already playing gets them through
 * apply(), or the pitch through the source's setPitch(). Stopping a source ends its own playbacks
 * only, and values that are not finite are refused with a warning.
 */
#include "engine/audio/sound_source.h"
#include "engine/audio/audio_kit.h"
#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

using Lines = std::vector<std::string>;

// Each test gets a fresh kit with one sheet that has no cue list, so any cue name can play.
// Clearing the add record makes index 0 the test's own first call.
struct SoundSourceTest : testing::Test {
    SoundSourceTest() {
        kit.cueSheets().add("SE", "SE.acb", "SE.awb");
        kit.recorder().clear();
    }
    AudioKit kit;
};

TEST_F(SoundSourceTest, PlayerValuesStaySetForLaterPlays) {
    SoundSource select(kit, "Select");
    // A play with values, as the game's playSE(se, 0.5, 0) does it.
    Playback first = select.play();
    // Setting values on the player writes no record and leaves the first playback as it was. Only
    // apply() sends them on, as the two lines for #1, and the next play then starts at 0.5.
    select.player().setVolume(0.5f);
    select.player().setPitch(0.0f);
    select.player().apply(first);
    select.play();
    // Unlike the player's setter, this one is recorded at once. It also changes the player's
    // stored pitch, which the third play picks up.
    select.setPitch(-160.0f);
    select.play();

    EXPECT_EQ(kit.recorder().lines(), (Lines{
                                          "play Select #1 sheet=SE volume=1 pitch=0",
                                          "volume Select #1 0.5",
                                          "pitch Select #1 0",
                                          "play Select #2 sheet=SE volume=0.5 pitch=0",
                                          "pitch Select -160",
                                          "play Select #3 sheet=SE volume=0.5 pitch=-160",
                                      }));
    EXPECT_EQ(select.player().volume(), 0.5f);
    EXPECT_EQ(select.player().pitch(), -160.0f);
}

TEST_F(SoundSourceTest, StopEndsEveryPlaybackOfThatSourceOnly) {
    SoundSource click(kit, "Click");
    SoundSource bell(kit, "Bell");
    Playback a = click.play();
    Playback b = click.play();
    Playback other = bell.play();
    a.stop();  // already ended before the source stop: no second record for it

    click.stop();
    EXPECT_FALSE(a.isPlaying());
    EXPECT_FALSE(b.isPlaying());
    EXPECT_FALSE(click.isPlaying());
    EXPECT_TRUE(other.isPlaying());
    EXPECT_TRUE(bell.isPlaying());

    click.stop();  // nothing playing: still a call, still a record
    b.stop();      // an ended handle records nothing
    const Lines lines = kit.recorder().lines();
    // Skips the three play lines. What remains is a's own stop and the two source stops; b was
    // ended by the first of those and gets no line of its own.
    EXPECT_EQ(Lines(lines.begin() + 3, lines.end()), (Lines{"stop Click #1", "stop Click", "stop Click"}));
}

TEST_F(SoundSourceTest, PitchReachesPlaybacksStillPlayingAndNotEndedOnes) {
    SoundSource rumb(kit, "Rumbball");
    Playback ended = rumb.play();
    ended.stop();
    Playback playing = rumb.play();
    rumb.setPitch(-10.0f);
    playing.stop();
    // The stop of #2 must stay the last record, which shows that apply() on an ended handle sent
    // nothing.
    rumb.player().apply(ended);  // ended: nothing reaches the kit

    EXPECT_EQ(kit.recorder().lines().back(), "stop Rumbball #2");
    // Play, stop and play take indexes 0 to 2, so 3 is the pitch change.
    EXPECT_EQ(kit.recorder().records()[3].pitch, -10.0f);
}

TEST_F(SoundSourceTest, BadValuesAreRefusedAndTheOldOnesKept) {
    SoundSource click(kit, "Click");
    Playback playback = click.play();
    click.player().setVolume(0.25f);
    LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    click.player().setVolume(nan);
    click.player().setPitch(std::numeric_limits<float>::infinity());
    click.setPitch(nan);
    playback.setPitch(nan);
    playback.setVolume(nan);
    // Two warnings come from the player, one from the source and two from the playback handle.
    EXPECT_EQ(log.count(LogLevel::Warning), 5);
    EXPECT_TRUE(log.contains("[SoundPlayer]"));
    EXPECT_TRUE(log.contains("[SoundSource]"));
    EXPECT_EQ(click.player().volume(), 0.25f);
    EXPECT_EQ(click.player().pitch(), 0.0f);
    // The play is the only record: refused values write none, and neither did the valid volume set
    // on the player.
    EXPECT_EQ(kit.recorder().records().size(), 1u);

    click.player().setVolume(-1.0f);  // silence, not an error
    EXPECT_EQ(click.player().volume(), 0.0f);
}

}  // namespace
}  // namespace engine
