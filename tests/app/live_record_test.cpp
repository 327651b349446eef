/*
 * Writes a recorded live run as text and reads it back with the input script parser. The text
 * serves two readers: a person, through the header and the command line for a replay, and the
 * parser, through the event lines.
 */
#include "app/live_record.h"

#include "engine/input/input_script.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(LiveRecordTest, TheHeaderNamesWhatAReplayNeedsAndTheEventsReadBack) {
    RunOptions options;
    options.seed = 3;
    options.stage = 2;
    const LiveRecord record{.clock = {.year = 2040, .month = 1, .day = 2, .hour = 3, .minute = 4, .second = 5},
                            .screen = {540, 960},
                            .frames = 1200,
                            .events = {{.frame = 150, .kind = engine::InputEventKind::Down, .fingerId = 0,
                                        .position = {270, 125}},
                                       {.frame = 151, .kind = engine::InputEventKind::Up, .fingerId = 0},
                                       {.frame = 900, .kind = engine::InputEventKind::Back}}};
    // Each part of the clock is padded with zeros, so January 2nd becomes 0102.
    EXPECT_EQ(defaultRecordName(record.clock), "play-20400102-030405.txt");

    const std::string text = recordText(options, record, "/tmp/play.txt");
    for (const char* line : {"# seed 3\n", "# clock 2040-01-02T03:04:05\n", "# screen 540x960\n", "# frames 1200\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "in\n" << text;
    }
    // The stage has no header line among those checked above, but the command carries it, along
    // with the path passed to recordText.
    EXPECT_NE(text.find("tiddlewhirl --scene Title --seed 3 --clock 2040-01-02T03:04:05 --screen 540x960 --frames 1200 "
                        "--stage 2 --input /tmp/play.txt\n"),
              std::string::npos)
        << text;

    const engine::InputScriptResult read = engine::parseInputScript(text, "play.txt");
    ASSERT_TRUE(read.ok()) << read.error;
    // Three events for three recorded ones: the header lines are skipped, not read as input.
    ASSERT_EQ(read.script.events.size(), 3u);
    EXPECT_EQ(read.script.events[0].position, (engine::Vector2{270, 125}));
    EXPECT_EQ(read.script.events[2].frame, 900);
}

}  // namespace
}  // namespace app
