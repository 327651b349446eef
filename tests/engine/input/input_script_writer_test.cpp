/*
 * Sends one event of each listed kind through the writer and back through the parser, then
 * compares them field by field, so the two must agree on the format. A round trip alone would miss
 * a change made alike on both sides, so the header and one `down` line are also checked as exact
 * text.
 */
#include "engine/input/input_script_writer.h"

#include "engine/input/input_script.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(InputScriptWriterTest, EveryKindOfEventReadsBackAsWritten) {
    const std::vector<InputEvent> events = {
        {.frame = 1, .kind = InputEventKind::Down, .fingerId = 0, .position = {269, 141}},
        {.frame = 2, .kind = InputEventKind::Move, .fingerId = 0, .position = {270.5f, 0}},
        {.frame = 3, .kind = InputEventKind::Up, .fingerId = 0},
        {.frame = 3, .kind = InputEventKind::Cancel, .fingerId = 12},
        {.frame = 4, .kind = InputEventKind::Lost, .fingerId = 99},
        {.frame = 5, .kind = InputEventKind::Back},
        {.frame = 6, .kind = InputEventKind::Text, .name = "Canvas/Code/InputField", .text = "say \"hi\" \\ # ok"},
        {.frame = 7, .kind = InputEventKind::Axis, .name = "Mouse ScrollWheel", .value = -0.25f},
    };
    const std::string text = formatInputScript({"seed 7", "screen 540x960"}, events);
    // What comes before the first event is the header: each string passed in becomes one "# "
    // line, which the parser then skips as a comment.
    EXPECT_EQ(text.substr(0, text.find("down")), "# seed 7\n# screen 540x960\n");
    EXPECT_NE(text.find("\ndown 1 0 269 141\n"), std::string::npos) << text;

    const InputScriptResult read = parseInputScript(text, "written.txt");
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(read.script.events.size(), events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        const InputEvent& want = events[i];
        const InputEvent& got = read.script.events[i];
        EXPECT_EQ(got.frame, want.frame) << i;
        EXPECT_EQ(got.kind, want.kind) << i;
        // The finger is written only for touch events, so a Back or Text event must read back as
        // -1 whatever its fingerId held when written.
        EXPECT_EQ(got.fingerId, isTouchEvent(want.kind) ? want.fingerId : -1) << i;
        EXPECT_EQ(got.position, want.position) << i;
        EXPECT_EQ(got.name, want.name) << i;
        EXPECT_EQ(got.text, want.text) << i;
        EXPECT_EQ(got.value, want.value) << i;
    }
}

}  // namespace
}  // namespace engine
