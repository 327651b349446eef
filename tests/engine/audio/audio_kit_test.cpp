/*
 * Drives an AudioKit through cue sheets, category volumes and SoundSource objects, then checks the
 * trace its recorder kept, the state of the playback handles and the captured log. A play looks
 * its cue up in the loaded sheets and hands back a Playback, and later calls on that handle
 * concern that one play. Ids count up from 1 in each kit, and id 0 marks a play that was skipped.
 * Each test builds its own kit, which is why ids and record positions can be written as plain
 * numbers.
 */
#include "engine/audio/audio_kit.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

using Lines = std::vector<std::string>;

TEST(AudioKit, RecordsEveryKindOfCallInOrder) {
    AudioKit kit;
    kit.cueSheets().add("SE", "SE.acb", "SE.awb");
    kit.categories().setVolume("BGM", 0.0f);
    SoundSource jump(kit, "Jump00");
    jump.setPitch(-80.0f);
    Playback playback = jump.play();
    jump.player().setVolume(0.5f);
    jump.player().apply(playback);
    playback.stop();
    jump.stop();
    kit.cueSheets().remove("SE");

    // A line without a # comes from the source, a line with one from a single playback. apply()
    // accounts for two lines, volume then pitch, and the pitch is the -80 set before the play.
    // jump.stop() is recorded although its only playback has already ended. The silent BGM
    // category leaves the play's own volume at 1.
    EXPECT_EQ(kit.recorder().lines(), (Lines{
                                          "add SE SE.acb SE.awb",
                                          "category BGM volume=0",
                                          "pitch Jump00 -80",
                                          "play Jump00 #1 sheet=SE volume=1 pitch=-80",
                                          "volume Jump00 #1 0.5",
                                          "pitch Jump00 #1 -80",
                                          "stop Jump00 #1",
                                          "stop Jump00",
                                          "remove SE",
                                      }));
    // Index 3 is the play, since the sheet, category and pitch records come before it.
    const AudioRecord& play = kit.recorder().records()[3];
    EXPECT_EQ(play.call, AudioCall::Play);
    EXPECT_EQ(play.playback, 1u);
    EXPECT_EQ(play.cueSheet, "SE");
    EXPECT_EQ(play.pitch, -80.0f);
}

TEST(AudioKit, MissingCueIsSkippedWithOneInfoLine) {
    AudioKit kit;
    kit.cueSheets().add("SE", "SE.acb", "SE.awb", {"Click", "Select"});
    kit.cueSheets().add("BGM_Home", "BGM_Home.acb", "BGM_Home.awb");
    // Drops the two add records while the sheets stay loaded, so the check for an empty recorder
    // below sees only what the plays do.
    kit.recorder().clear();
    SoundSource unlisted(kit, "Jump00", "SE");
    SoundSource unloadedSheet(kit, "BGM_City", "BGM_City");
    SoundSource unnamed(kit, "", "SE");

    // Capture starts after the setup, so the exact entry count covers the skipped plays alone.
    LogCapture log;
    for (SoundSource* source : {&unlisted, &unloadedSheet, &unnamed}) {
        // Three sources tried three times make nine skipped plays but only three Info entries: a
        // repeated miss is silent. The calls on each handle with id 0 must also leave no record.
        for (int i = 0; i < 3; ++i) {
            Playback skipped = source->play();
            EXPECT_EQ(skipped.id(), 0u);
            EXPECT_FALSE(skipped.isPlaying());
            skipped.stop();
            skipped.setVolume(0.5f);
        }
    }
    EXPECT_TRUE(kit.recorder().records().empty());
    EXPECT_EQ(kit.playingCount(), 0);
    EXPECT_EQ(log.entries().size(), 3u);
    EXPECT_EQ(log.count(LogLevel::Info), 3);
    EXPECT_TRUE(log.contains("[AudioKit] cue 'Jump00' is not in cue sheet 'SE'"));
    EXPECT_TRUE(log.contains("[AudioKit] cue 'BGM_City' is not in cue sheet 'BGM_City'"));
}

TEST(AudioKit, CueWithoutASheetNameComesFromTheFirstSheetHoldingIt) {
    AudioKit kit;
    SoundSource click(kit, "Click");
    // The same source plays further down once a sheet holds its cue, so an early miss must not be
    // remembered against it.
    EXPECT_EQ(click.play().id(), 0u);  // nothing loaded yet

    kit.cueSheets().add("Menu", "Menu.acb", "Menu.awb", {"Select"});
    kit.cueSheets().add("SE", "SE.acb", "SE.awb", {"Click"});
    // A sheet added without a cue list accepts any cue name. It has to be loaded last here,
    // because the first sheet that holds the cue wins; loaded first, it would take Click and
    // Select too.
    kit.cueSheets().add("Any", "Any.acb", "Any.awb");
    SoundSource select(kit, "Select");
    SoundSource other(kit, "Bell");
    click.play();
    select.play();
    other.play();

    const auto& records = kit.recorder().records();
    // Three adds and three plays. The skipped play at the top left no record, which puts the plays
    // at 3 to 5. The ASSERT stops the test before those indexes could run past the end.
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[3].cueSheet, "SE");
    EXPECT_EQ(records[4].cueSheet, "Menu");
    EXPECT_EQ(records[5].cueSheet, "Any");
}

TEST(AudioKit, CategoriesDefaultToFullAndRefuseBadVolumes) {
    AudioKit kit;
    EXPECT_EQ(kit.categories().volume("BGM"), 1.0f);
    kit.categories().setVolume("BGM", 0.0f);
    kit.categories().setVolume("SE", 1.0f);
    kit.categories().setVolume("Voice", 0.25f);
    EXPECT_EQ(kit.categories().volume("BGM"), 0.0f);
    EXPECT_EQ(kit.categories().volume("SE"), 1.0f);
    EXPECT_EQ(kit.categories().volume("Voice"), 0.25f);

    LogCapture log;
    // A negative volume is clamped to 0 and still applied and recorded, while NaN and an empty
    // category name change nothing. All three warn. The last record being SE at 0 shows that the
    // two refused calls wrote none.
    kit.categories().setVolume("SE", -2.0f);
    kit.categories().setVolume("Voice", std::numeric_limits<float>::quiet_NaN());
    kit.categories().setVolume("", 1.0f);
    EXPECT_EQ(kit.categories().volume("SE"), 0.0f);
    EXPECT_EQ(kit.categories().volume("Voice"), 0.25f);
    EXPECT_EQ(log.count(LogLevel::Warning), 3);
    EXPECT_EQ(kit.recorder().lines().back(), "category SE volume=0");
}

TEST(AudioKit, ListenersHearEachRecordAsItHappens) {
    AudioKit kit;
    Lines heard;
    int id = kit.recorder().addListener([&](const AudioRecord& entry) { heard.push_back(entry.line()); });
    kit.categories().setVolume("SE", 0.0f);
    // Clearing drops the kept records but not the listeners. The category line therefore survives
    // in heard and is gone from lines(), while the later add appears in both.
    kit.recorder().clear();
    kit.cueSheets().add("SE", "SE.acb", "SE.awb");
    // After this the removal still reaches the recorder's own list but no longer reaches heard.
    kit.recorder().removeListener(id);
    kit.cueSheets().remove("SE");

    EXPECT_EQ(heard, (Lines{"category SE volume=0", "add SE SE.acb SE.awb"}));
    EXPECT_EQ(kit.recorder().lines(), (Lines{"add SE SE.acb SE.awb", "remove SE"}));
}

TEST(AudioKit, ResetForgetsEverythingAndOldHandlesStayEnded) {
    AudioKit kit;
    int heard = 0;
    kit.recorder().addListener([&](const AudioRecord&) { ++heard; });
    kit.cueSheets().add("SE", "SE.acb", "SE.awb");
    kit.categories().setVolume("SE", 0.0f);
    SoundSource click(kit, "Click");
    Playback before = click.play();

    // Reset ends playbacks, unloads sheets, puts category volumes back to 1, empties the recorder
    // and drops its listeners. The source itself stays usable and can play again once a sheet is
    // loaded.
    kit.reset();
    EXPECT_FALSE(before.isPlaying());
    EXPECT_EQ(kit.cueSheets().find("SE"), nullptr);
    EXPECT_EQ(kit.categories().volume("SE"), 1.0f);
    EXPECT_TRUE(kit.recorder().records().empty());

    kit.cueSheets().add("SE", "SE.acb", "SE.awb");
    Playback after = click.play();
    EXPECT_EQ(after.id(), before.id());  // ids start again at 1...
    EXPECT_FALSE(before.isPlaying());    // ...but the old handle names nothing
    // Both handles carry id 1 at this point, so an id alone cannot tell them apart. A stop through
    // the old one must not end the new playback.
    before.stop();
    EXPECT_TRUE(after.isPlaying());
    // The three are the add, the category volume and the play before the reset.
    EXPECT_EQ(heard, 3);  // the listener went with the reset
}

TEST(AudioKit, AStoppedPlaybacksSlotServesTheNextWithoutReachingIt) {
    AudioKit kit;
    kit.cueSheets().add("SE", "SE.acb", "SE.awb");
    SoundSource click(kit, "Click");
    Playback first = click.play();
    first.stop();
    Playback second = click.play();  // takes the freed slot
    // These calls go through a handle whose slot now belongs to another playback. They must
    // neither end the second one nor be recorded, which is why the last line is still the play of
    // #2.
    first.stop();
    first.setVolume(0.5f);
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());
    EXPECT_EQ(kit.recorder().lines().back(), "play Click #2 sheet=SE volume=1 pitch=0");
}

TEST(AudioKit, AFullPoolEndsTheOldestPlaybackQuietly) {
    AudioKit kit;
    kit.cueSheets().add("SE", "SE.acb", "SE.awb");
    SoundSource click(kit, "Click");
    std::vector<Playback> playing;
    // Fills the pool exactly, with ids from 1 up to cVoicePool, and playing keeps them oldest
    // first.
    for (int i = 0; i < AudioKit::cVoicePool; ++i) playing.push_back(click.play());
    EXPECT_EQ(kit.playingCount(), AudioKit::cVoicePool);

    LogCapture log;
    // Each play beyond the limit ends the oldest one left: this one ends playing[0] and the next
    // ends playing[1], so the playing count stays at the limit.
    Playback over = click.play();
    Playback again = click.play();
    EXPECT_TRUE(log.entries().empty()) << "a long play fills the pool: no fault";
    EXPECT_FALSE(playing[0].isPlaying());
    EXPECT_FALSE(playing[1].isPlaying());
    EXPECT_TRUE(playing[2].isPlaying());
    EXPECT_TRUE(over.isPlaying());
    EXPECT_TRUE(again.isPlaying());
    EXPECT_EQ(kit.playingCount(), AudioKit::cVoicePool);
    // The number depends on the pool size: 512 plays fill it and two more reach #514. If
    // cVoicePool changes, this line must change with it.
    EXPECT_EQ(kit.recorder().lines().back(), "play Click #514 sheet=SE volume=1 pitch=0") << "an ended one records nothing";
}

TEST(AudioKit, HandlesAndSourcesOutliveTheKitHarmlessly) {
    auto kit = std::make_unique<AudioKit>();
    kit->cueSheets().add("SE", "SE.acb", "SE.awb");
    SoundSource click(*kit, "Click");
    Playback playback = click.play();
    // This is the reset of the unique_ptr, which destroys the kit, and not AudioKit::reset(). The
    // handle and the source both live on without it, and each call below must cope with that.
    kit.reset();
    EXPECT_FALSE(playback.isPlaying());
    playback.stop();
    click.stop();
    click.setPitch(-10.0f);
    EXPECT_EQ(click.play().id(), 0u);
}

}  // namespace
}  // namespace engine
