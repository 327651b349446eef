/*
 * Checks how cue sheets are added, found and removed by name, and what removal does to playbacks.
 * Sheets belong to an AudioKit, so successful changes show up in its recorder and sources play
 * from whatever is loaded at that moment. Refused calls return false, log a warning and leave both
 * sheets and trace alone.
 */
#include "engine/audio/audio_kit.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Lines = std::vector<std::string>;

TEST(CueSheets, AddFindAndRemoveByName) {
    AudioKit kit;
    CueSheets& sheets = kit.cueSheets();
    EXPECT_TRUE(sheets.add("BGM_Home", "BGM_Home.acb", "BGM_Home.awb"));
    EXPECT_TRUE(sheets.add("SE", "SE.acb", "SE.awb", {"Click"}));
    ASSERT_NE(sheets.find("BGM_Home"), nullptr);
    EXPECT_EQ(sheets.find("BGM_Home")->awbFile, "BGM_Home.awb");
    EXPECT_TRUE(sheets.find("SE")->holds("Click"));
    EXPECT_FALSE(sheets.find("SE")->holds("Bell"));
    // No cue list was given for this sheet, so it answers yes to any name, whereas SE holds only
    // what it listed.
    EXPECT_TRUE(sheets.find("BGM_Home")->holds("Bell"));
    EXPECT_EQ(sheets.find("BGM_City"), nullptr);

    EXPECT_TRUE(sheets.remove("BGM_Home"));
    EXPECT_EQ(sheets.find("BGM_Home"), nullptr);
    ASSERT_EQ(sheets.sheets().size(), 1u);
    EXPECT_EQ(kit.recorder().lines(), (Lines{"add BGM_Home BGM_Home.acb BGM_Home.awb", "add SE SE.acb SE.awb",
                                             "remove BGM_Home"}));
}

TEST(CueSheets, ReAddingKeepsTheLoadedSheetAndBadCallsChangeNothing) {
    AudioKit kit;
    CueSheets& sheets = kit.cueSheets();
    sheets.add("SE", "SE.acb", "SE.awb", {"Click"});
    LogCapture log;
    EXPECT_FALSE(sheets.add("SE", "Other.acb", "Other.awb"));
    EXPECT_FALSE(sheets.add("", "x.acb", "x.awb"));
    EXPECT_FALSE(sheets.remove("BGM_Home"));
    // One warning for each refused call: a name already loaded, an empty name and the removal of
    // an unknown sheet.
    EXPECT_EQ(log.count(LogLevel::Warning), 3);
    EXPECT_TRUE(log.contains("[CueSheets] cue sheet 'SE' is already loaded"));
    EXPECT_EQ(sheets.find("SE")->acbFile, "SE.acb");
    // The refused second add had no cue list. Had it replaced the first, SE would now hold Bell.
    EXPECT_FALSE(sheets.find("SE")->holds("Bell"));
    EXPECT_EQ(kit.recorder().records().size(), 1u);
}

TEST(CueSheets, RemovingASheetEndsItsPlaybacksAndLaterPlaysAreSkipped) {
    AudioKit kit;
    kit.cueSheets().add("BGM_Home", "BGM_Home.acb", "BGM_Home.awb");
    kit.cueSheets().add("SE", "SE.acb", "SE.awb");
    SoundSource home(kit, "BGM_Home", "BGM_Home");
    SoundSource click(kit, "Click", "SE");
    Playback music = home.play();
    Playback effect = click.play();

    // Nobody stops the music by its handle; losing its sheet ends it, and the effect from the
    // other sheet plays on.
    kit.cueSheets().remove("BGM_Home");
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_EQ(home.play().id(), 0u);

    kit.cueSheets().add("BGM_Home", "BGM_Home.acb", "BGM_Home.awb");
    EXPECT_TRUE(home.play().isPlaying());
    // The skipped play used up no id: music was #1 and effect #2, so the next real play is #3.
    EXPECT_EQ(kit.recorder().lines().back(), "play BGM_Home #3 sheet=BGM_Home volume=1 pitch=0");
}

}  // namespace
}  // namespace engine
