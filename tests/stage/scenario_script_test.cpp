/*
 * Feeds short texts to ScenarioScript::parse and checks the commands that come back. The parser
 * drops two heading lines, splits the rest at commas and builds a command from a known name and
 * four operands. Lines with too few fields or an unknown name are left out, and the latter are
 * logged with their line number. Bad operands do not drop a line; they read as 0.
 */
#include "stage/scenario_script.h"

#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <vector>

namespace tw {
namespace {

using Op = ScenarioOp;

TEST(ScenarioScript, ReadsOnlyLinesWithFiveFieldsAfterTheHeadings) {
    const std::vector<ScenarioCommand> commands = ScenarioScript::parse(
        "TALK,1,2,3,4\n"         // a heading, though it reads like a command
        "heading two\n"
        "BEGIN,101,,,\n"
        "\n"
        "TALK,,100,1\n"          // four fields
        "HINT,4,9,,,77,extra\n"  // past the fifth ignored
        "FINISH,,,,\n");
    // Fields left empty in the text read as 0, which is also what the members not named here hold.
    EXPECT_EQ(commands, (std::vector<ScenarioCommand>{
                            {.Op = Op::BEGIN, .Arg1 = 101},
                            {.Op = Op::HINT, .Arg1 = 4, .Arg2 = 9},
                            {.Op = Op::FINISH},
                        }));
}

TEST(ScenarioScript, OperandsReadAsIntegersOrZero) {
    struct Case {
        const char* field;
        int value;
    };
    // The whole field has to be a number that fits: "1.5" gives 0 and not 1, and 2147483648, one
    // above the largest 32-bit int, gives 0 and is not clamped. A trailing "\r" is accepted, so
    // files with Windows line endings read the same.
    const Case cases[] = {
        {"12", 12}, {" 12", 12}, {"12\r", 12}, {"-3", -3}, {"+7", 7}, {"abc", 0}, {"", 0}, {"1.5", 0}, {"2147483648", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // The field under test goes last in the line, where such a "\r" would stand.
        const std::vector<ScenarioCommand> commands =
            ScenarioScript::parse(std::string("h\nh\nLABEL,1,2,3,") + c.field + "\n");
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].Arg4, c.value);
    }
}

// Invalid and End are accepted as names like the others, so they yield commands and do not count
// as unknown.
TEST(ScenarioScript, EveryKindByItsExactName) {
    const std::vector<ScenarioCommand> commands =
        ScenarioScript::parse("h\nh\nInvalid,,,,\nEVENT,7,,,\nEnd,,,,\nJUMPVAL,10,,41,\n");
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].Op, Op::Invalid);
    EXPECT_EQ(commands[1], (ScenarioCommand{.Op = Op::EVENT, .Arg1 = 7}));
    EXPECT_EQ(commands[2].Op, Op::End);
    EXPECT_EQ(commands[3], (ScenarioCommand{.Op = Op::JUMPVAL, .Arg1 = 10, .Arg3 = 41}));
}

TEST(ScenarioScript, UnknownCommandNamesSkipTheirLineWithItsNumber) {
    engine::LogCapture log;
    const std::vector<ScenarioCommand> commands =
        ScenarioScript::parse("h\nh\nBEGIN,1,,,\nfinish,,,,\n TALK,,5,,\nFINISH,,,,\n");
    EXPECT_EQ(commands, (std::vector<ScenarioCommand>{{.Op = Op::BEGIN, .Arg1 = 1}, {.Op = Op::FINISH}}));
    EXPECT_TRUE(log.contains("[ScenarioScript] line 4: unknown command \"finish\"; line skipped"));
    EXPECT_TRUE(log.contains("[ScenarioScript] line 5: unknown command \" TALK\"; line skipped"));
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 2);
}

// Both an empty text and a single line fall short of the two headings, and each gives one warning.
// The BEGIN in the second text is taken for a heading.
TEST(ScenarioScript, TextWithoutHeadingsGivesNoCommands) {
    engine::LogCapture log;
    EXPECT_TRUE(ScenarioScript::parse("").empty());
    EXPECT_TRUE(ScenarioScript::parse("BEGIN,1,,,").empty());
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(log.contains("[ScenarioScript] the script has no heading lines"));
}

}  // namespace
}  // namespace tw
