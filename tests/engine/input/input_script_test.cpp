/*
 * Checks the text format of input scripts: one event a line, with a frame number, fields parted by
 * blanks, quoted text and comments. Parsed events are turned back into a short text and compared
 * with the expected one, while bad lines are compared by their full error message, file name and
 * line number included. A script is accepted whole or not at all, so one bad line leaves no
 * events. The last test does the same through a file on disk, where the path takes the place of
 * the script's name.
 */
#include "engine/input/input_script.h"
#include "tests/engine/storage/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace engine {
namespace {

// The fields an event of its kind carries, in script order.
std::string describe(const InputEvent& e) {
    std::ostringstream out;
    out << inputEventKeyword(e.kind) << " " << e.frame;
    if (isTouchEvent(e.kind)) out << " id" << e.fingerId;
    // Other touch events carry a finger id but no position, so printing one for them would show a
    // value the script never gave.
    if (e.kind == InputEventKind::Down || e.kind == InputEventKind::Move) {
        out << " at " << e.position.x << "," << e.position.y;
    }
    // Text events keep the path of their field in name, where axis events keep the axis. The
    // brackets make empty text and blanks at the ends visible.
    if (e.kind == InputEventKind::Text) out << " " << e.name << " [" << e.text << "]";
    if (e.kind == InputEventKind::Axis) out << " [" << e.name << "] " << e.value;
    return out.str();
}

TEST(InputScript, ParsesEveryEventKind) {
    // The lines cover the looser sides of the format: tabs count as blanks, numbers may have
    // exponents (1e3 is 1000), and a carriage return at the end is dropped. A # starts a comment
    // outside quotes, even right after a closing one, but is plain text inside them.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"down 1 0 540 960", "down 1 id0 at 540,960"},
        {"move 2 3 -10.5 1e3", "move 2 id3 at -10.5,1000"},
        {"up 7 99", "up 7 id99"},
        {"cancel 8 1", "cancel 8 id1"},
        {"lost 9 2", "lost 9 id2"},
        {"back 4", "back 4"},
        {"\tback\t4  # the hardware key", "back 4"},
        {"text 5 Canvas/Name/Field \"Ann \\\"A\\\" \\\\ #1\"",
         "text 5 Canvas/Name/Field [Ann \"A\" \\ #1]"},
        {"text 5 Field \"\"#empty", "text 5 Field []"},
        {"axis 6 \"Mouse ScrollWheel\" -0.25", "axis 6 [Mouse ScrollWheel] -0.25"},
        {"axis 6 \"Mouse X\" 3", "axis 6 [Mouse X] 3"},
        {"down 1 0 1 2\r", "down 1 id0 at 1,2"},
    };
    for (const auto& [line, expected] : cases) {
        SCOPED_TRACE(line);
        const InputScriptResult result = parseInputScript(line, "t.txt");
        ASSERT_TRUE(result.ok()) << result.error;
        ASSERT_EQ(result.script.events.size(), 1u);
        EXPECT_EQ(describe(result.script.events[0]), expected);
        EXPECT_EQ(result.script.events[0].line, 1);
    }
}

// The error is the whole message and is compared for equality, so a change of wording in the
// parser has to be made here as well.
struct BadLine {
    std::string_view line;
    std::string_view error;
};

// Line 1 of each script is a comment and line 2 blank, so the number in the
// error is counted, not assumed.
TEST(InputScript, RejectsMalformedLinesNamingFileAndLine) {
    // Each line has one fault. Among the numbers, the frame of twenty nines doesn't fit even 64
    // bits, and 1e99 is well formed but far above the largest float, about 3.4e38. Both are
    // refused and not clamped. Quoting the keyword, as in "down" in quotes, makes it unknown,
    // although the error shows it without the quotes.
    const BadLine cases[] = {
        {"tap 3 0", "t.txt:3: unknown event 'tap'; expected down, move, up, cancel, lost, back, text or axis"},
        {"\"down\" 3 0 1 1",
         "t.txt:3: unknown event 'down'; expected down, move, up, cancel, lost, back, text or axis"},
        {"down 3 0 1", "t.txt:3: expected 'down F ID X Y'"},
        {"move 3 0 1 2 3", "t.txt:3: expected 'move F ID X Y'"},
        {"up 3", "t.txt:3: expected 'up F ID'"},
        {"back", "t.txt:3: expected 'back F'"},
        {"text 3 Field hello", "t.txt:3: expected 'text F PATH \"TEXT\"'"},
        {"text 3 My Field \"hi\"", "t.txt:3: expected 'text F PATH \"TEXT\"'"},
        {"axis 3 Mouse X 1", "t.txt:3: expected 'axis F \"NAME\" V'"},
        {"back 0", "t.txt:3: frame must be a whole number from 1, got '0'"},
        {"back -2", "t.txt:3: frame must be a whole number from 1, got '-2'"},
        {"back 1.5", "t.txt:3: frame must be a whole number from 1, got '1.5'"},
        {"back 99999999999999999999", "t.txt:3: frame must be a whole number from 1, got '99999999999999999999'"},
        {"up 3 100", "t.txt:3: finger id must be a whole number from 0 to 99, got '100'"},
        {"up 3 -1", "t.txt:3: finger id must be a whole number from 0 to 99, got '-1'"},
        {"down 3 0 1,5 2", "t.txt:3: x must be a number of pixels, got '1,5'"},
        {"down 3 0 1 nan", "t.txt:3: y must be a number of pixels, got 'nan'"},
        {"move 3 0 inf 1", "t.txt:3: x must be a number of pixels, got 'inf'"},
        {"axis 3 \"Mouse Z\" 1",
         "t.txt:3: unknown axis \"Mouse Z\"; expected \"Mouse ScrollWheel\", \"Mouse X\" or \"Mouse Y\""},
        {"axis 3 \"Mouse Y\" 1e99", "t.txt:3: axis value must be a number, got '1e99'"},
        {"text 3 Field \"open", "t.txt:3: unterminated quoted text (the closing \" is missing)"},
        {"text 3 Field \"ends in \\", "t.txt:3: unterminated quoted text (the closing \" is missing)"},
        {"text 3 Field \"a\\nb\"", "t.txt:3: unknown escape '\\n'; only \\\" and \\\\ escape inside quotes"},
        {"text 3 Field \"a\"b", "t.txt:3: expected a space after the closing quote"},
        {"text 3 Fi\"eld \"a\"", "t.txt:3: unexpected '\"' inside a field; quotes go around a whole field"},
    };
    for (const BadLine& c : cases) {
        SCOPED_TRACE(c.line);
        // A valid line follows the bad one, so an empty event list shows that parsing does not
        // skip the fault and carry on.
        const InputScriptResult result = parseInputScript("# header\n\n" + std::string(c.line) + "\nback 9\n", "t.txt");
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.error, c.error);
        EXPECT_TRUE(result.script.events.empty());
    }
}

TEST(InputScript, KeepsFileOrderWithinAFrameAndRejectsFramesGoingBack) {
    const InputScriptResult good = parseInputScript("down 2 0 1 1\r\n\r\n  # lift\r\nup 2 0\r\nback 3", "t.txt");
    ASSERT_TRUE(good.ok()) << good.error;
    ASSERT_EQ(good.script.events.size(), 3u);
    EXPECT_EQ(good.script.events[1].kind, InputEventKind::Up);
    EXPECT_EQ(good.script.events[1].line, 4);
    EXPECT_EQ(good.script.events[2].line, 5);
    EXPECT_EQ(good.script.name, "t.txt");

    // Two events may share frame 5, so the second line passes; the third is refused because 4 is
    // less than 5.
    const InputScriptResult bad = parseInputScript("back 5\nback 5\nback 4\n", "t.txt");
    EXPECT_EQ(bad.error, "t.txt:3: frame 4 is before frame 5 of an earlier line; events must be in frame order");
}

TEST(InputScript, EmptyTextIsAnEmptyScript) {
    // A script without events is a success, with ok() true. An empty event list alone therefore
    // doesn't mean that parsing failed.
    for (std::string_view text : {"", "\n\n", "# nothing\n   \t\n"}) {
        const InputScriptResult result = parseInputScript(text, "t.txt");
        EXPECT_TRUE(result.ok());
        EXPECT_TRUE(result.script.events.empty());
    }
}

TEST(InputScript, ReadsAFileAndNamesItInErrors) {
    const testing::TempFolder temp;
    const auto folder = temp.path();
    const auto path = folder / "input.txt";
    // The unnamed stream is closed at the end of the statement, so the text is on disk before the
    // file is read.
    std::ofstream(path) << "down 1 0 5 5\nup 2\n";

    const InputScriptResult bad = readInputScript(path);
    EXPECT_EQ(bad.error, path.string() + ":2: expected 'up F ID'");

    // Opening the file again for writing empties it first, so the bad line is gone.
    std::ofstream(path) << "down 1 0 5 5\nup 2 0\n";
    const InputScriptResult good = readInputScript(path);
    ASSERT_TRUE(good.ok()) << good.error;
    EXPECT_EQ(good.script.events.size(), 2u);
    EXPECT_EQ(good.script.name, path.string());

    EXPECT_EQ(readInputScript(folder / "missing.txt").error,
              "cannot read input script '" + (folder / "missing.txt").string() + "'");
    // A folder exists, and on some platforms opening it as a file even succeeds, yet it must give
    // the same error as a missing file and not pass as an empty script.
    EXPECT_EQ(readInputScript(folder).error, "cannot read input script '" + folder.string() + "'");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
