/*
 * Steps ScenarioPlayer by hand through small scripts and compares what it calls on a recording
 * host. The usual order is load, beginScenario, setFlag or setValue, bindAll, then step. Beginning
 * a scenario empties flags and values, so they have to be set after it. The host writes each
 * callback as a line of text and adds the result of a step as "-> n" when it is not 0. Faults are
 * checked through the captured log, and the cursor shows where a step left the run.
 */
#include "stage/scenario_player.h"

#include "engine/base/log.h"
#include "tests/stage/recording_scenario_host.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tw {
namespace {

using Calls = std::vector<std::string>;

// The player's state is static and outlives a test, so it is reset on both sides.
class ScenarioPlayerTest : public ::testing::Test {
protected:
    ScenarioPlayerTest() { ScenarioPlayer::reset(); }
    ~ScenarioPlayerTest() override { ScenarioPlayer::reset(); }

    // One command a line, below the two headings.
    static void load(std::initializer_list<std::string_view> lines) {
        // The parser drops the first two lines whatever they hold, so command 0 is the first entry
        // of `lines`. The indices expected in the tests count from there.
        std::string text = "Command,Arg1,Arg2,Arg3,Arg4\n#\n";
        for (std::string_view line : lines) (text += line) += '\n';
        ScenarioPlayer::loadScenarioText(text);
    }

    // Steps until the run is over, at most `limit` times.
    void runToEnd(int limit = 50) {
        // The limit turns a script that loops for ever into a failure instead of a hang.
        for (int i = 0; i < limit; ++i) {
            if (host.step() < 0) return;
        }
        ADD_FAILURE() << "the run did not end";
    }

    testing::RecordingScenarioHost host;
};

// TALK hands Arg3 and Arg4 to the emote slot and then Arg2 to the talk slot. TALKVAL uses Arg3 as
// a value key instead: key 41 holds 3, so message 100 becomes 103 and the emote's first number is
// 0.
TEST_F(ScenarioPlayerTest, TalkCallsEmoteThenTalkAndAdvances) {
    load({"BEGIN,1,,,", "TALK,,100,1,2", "TALKVAL,,100,41,6", "FINISH,,,,"});
    ScenarioPlayer::beginScenario(1);
    ScenarioPlayer::setValue(41, 3);
    host.bindAll();

    EXPECT_EQ(host.step(), 0);
    EXPECT_EQ(ScenarioPlayer::getCursor(), 2);
    EXPECT_EQ(host.step(), 0);
    EXPECT_EQ(host.calls, (Calls{"emote 1 2", "talk 100", "emote 0 6", "talk 103"}));
}

TEST_F(ScenarioPlayerTest, AskPutsTheChoicesThatFollowIt) {
    struct Case {
        const char* question;
        Calls calls;
    };
    // Arg1 is the number of choices. In the ASKVAL rows key 41 holds 5, so question 20 is put as
    // 25. In the rows with 2 choices the third ANSWER stays in the script but is not offered.
    const Case cases[] = {
        {"ASK,3,20,3,4", {"emote 3 4", "ask 20: 10 11 12"}},
        {"ASK,2,20,3,4", {"emote 3 4", "ask 20: 10 11"}},
        {"ASKVAL,3,20,41,4", {"emote 0 4", "ask 25: 10 11 12"}},
        {"ASKVAL,2,20,41,4", {"emote 0 4", "ask 25: 10 11"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        load({"BEGIN,1,,,", c.question, "ANSWER,1,10,,", "ANSWER,1,11,,", "ANSWER,1,12,,", "LABEL,1,,,", "FINISH,,,,"});
        ScenarioPlayer::beginScenario(1);
        ScenarioPlayer::setValue(41, 5);
        // The host is shared by the cases, so what an earlier one recorded has to go.
        host.calls.clear();
        host.bindAll();
        EXPECT_EQ(host.step(), 0);
        EXPECT_EQ(host.calls, c.calls);
        // The question leaves the cursor on the first ANSWER, command 2, because the next step
        // picks the choice by counting from there.
        EXPECT_EQ(ScenarioPlayer::getCursor(), 2);
    }
}

// Questions are put with 2 or 3 choices in these tests; with 4 the emote still shows, a warning is
// logged and the step returns 0, so the run is not ended.
TEST_F(ScenarioPlayerTest, AskWithAnotherNumberOfChoicesPutsNoQuestion) {
    load({"BEGIN,1,,,", "ASK,4,20,3,4", "ANSWER,1,10,,", "ANSWER,1,11,,", "LABEL,1,,,", "FINISH,,,,"});
    ScenarioPlayer::beginScenario(1);
    host.bindAll();
    engine::LogCapture log;
    EXPECT_EQ(host.step(), 0);
    EXPECT_EQ(host.calls, (Calls{"emote 3 4"}));
    EXPECT_TRUE(log.contains("[ScenarioPlayer] scenario 1: the question at command 1 has 4 choices"));
}

TEST_F(ScenarioPlayerTest, JumpifJumpsOnlyWhileTheFlagIsOn) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        load({"BEGIN,1,,,", "JUMPIF,7,,40,", "TALK,,1,0,0", "LABEL,7,,,", "TALK,,2,0,0", "FINISH,,,,"});
        ScenarioPlayer::beginScenario(1);
        ScenarioPlayer::setFlag(40, true);
        // Switching the flag on and then off proves that it is really removed, which a flag that
        // was never set would not show.
        if (!on) ScenarioPlayer::setFlag(40, false);
        host.calls.clear();
        host.bindAll();
        runToEnd();
        // JUMPIF reads its flag number from Arg3 and its label from Arg1. Jumps and labels call no
        // slot, so the two lists differ only by the line of talk that is jumped over.
        const Calls jumped{"emote 0 0", "talk 2", "finish", "-> -1"};
        const Calls fellThrough{"emote 0 0", "talk 1", "emote 0 0", "talk 2", "finish", "-> -1"};
        EXPECT_EQ(host.calls, on ? jumped : fellThrough);
    }
}

// Label 10 plus the value 2 under key 41 gives label 12. A jump to 10 or 11 would also play the
// lines of talk below those labels, as a LABEL does not stop the run.
TEST_F(ScenarioPlayerTest, JumpvalAddsTheValueToTheLabel) {
    load({"BEGIN,1,,,", "JUMPVAL,10,,41,", "LABEL,10,,,", "TALK,,10,0,0", "LABEL,11,,,", "TALK,,11,0,0", "LABEL,12,,,",
          "TALK,,12,0,0", "FINISH,,,,"});
    ScenarioPlayer::beginScenario(1);
    ScenarioPlayer::setValue(41, 2);
    host.bindAll();
    runToEnd();
    EXPECT_EQ(host.calls, (Calls{"emote 0 0", "talk 12", "finish", "-> -1"}));
}

// EVENT returns its number to the caller only when it is positive: 7 comes back as 7, while 0 and
// -3 come back as 0. HINT passes Arg2 before Arg1, hence "hint 9 4". WAIT, LABEL, Invalid and End
// advance without calling a slot.
TEST_F(ScenarioPlayerTest, ActionCommandsCallTheirSlotsAndEventsReturnTheirNumber) {
    load({"BEGIN,1,,,", "EVENT,7,,,", "EVENT,0,,,", "EVENT,-3,,,", "HINT,4,9,,", "EFFECT,5,,,", "LEAVE,2,,,", "WAIT,,,,", "LABEL,3,,,",
          "CLOSE,,,,", "Invalid,,,,", "End,,,,", "FINISH,,,,"});
    ScenarioPlayer::beginScenario(1);
    host.bindAll();
    EXPECT_EQ(host.step(), 7);
    EXPECT_EQ(ScenarioPlayer::getCursor(), 2);
    EXPECT_EQ(host.step(), 0);
    EXPECT_EQ(host.step(), 0) << "a negative event would read as the run's end";
    EXPECT_EQ(ScenarioPlayer::getCursor(), 4);
    runToEnd();
    EXPECT_EQ(host.calls, (Calls{"-> 7", "hint 9 4", "effect 5", "leave 2", "close", "finish", "-> -1"}));
}

// The cursor remains on FINISH at command 1, so the TALK behind it is never reached and a further
// step calls finish again.
TEST_F(ScenarioPlayerTest, FinishStaysPutAndFinishesAgain) {
    load({"BEGIN,1,,,", "FINISH,,,,", "TALK,,1,0,0"});
    ScenarioPlayer::beginScenario(1);
    host.bindAll();
    EXPECT_EQ(host.step(), -1);
    EXPECT_EQ(host.step(), -1);
    EXPECT_EQ(ScenarioPlayer::getCursor(), 1);
    EXPECT_EQ(host.calls, (Calls{"finish", "-> -1", "finish", "-> -1"}));
}

TEST_F(ScenarioPlayerTest, BeginScenarioFindsItsBeginAndEmptiesFlagsAndValues) {
    load({"BEGIN,100,,,", "LABEL,5,,,", "FINISH,,,,", "BEGIN,101,,,", "FINISH,,,,", "BEGIN,101,,,", "FINISH,,,,"});
    ScenarioPlayer::setFlag(40, true);
    ScenarioPlayer::setValue(41, 1);
    // The search starts at the given index and runs forward without wrapping. From 0 it finds the
    // first BEGIN for 101 at 3, from 4 the second one at 5, and label 5 at command 1 is out of
    // reach from 3.
    EXPECT_EQ(ScenarioPlayer::findCommand(ScenarioOp::BEGIN, 101, 0), 3);
    EXPECT_EQ(ScenarioPlayer::findCommand(ScenarioOp::BEGIN, 101, 4), 5);
    EXPECT_EQ(ScenarioPlayer::findCommand(ScenarioOp::LABEL, 5, 3), -1);

    // The first matching BEGIN wins, and the cursor starts on the command after it. The flag and
    // the value set above are gone, since they belong to a single run.
    ScenarioPlayer::beginScenario(101);
    EXPECT_EQ(ScenarioPlayer::getBeginIndex(), 3);
    EXPECT_EQ(ScenarioPlayer::getCursor(), 4);
    EXPECT_FALSE(ScenarioPlayer::hasFlag(40));
    engine::LogCapture log;
    EXPECT_EQ(ScenarioPlayer::getValue(41), 0);
    EXPECT_TRUE(log.contains("[ScenarioPlayer] scenario 101: value key 41 was never set; it reads 0"));
}

// A flag is either on or off and is not counted, so one switch off undoes two switches on. Setting
// a value key a second time logs a warning, yet the later value is the one kept.
TEST_F(ScenarioPlayerTest, FlagsAreASetAndValuesAreSetOnce) {
    ScenarioPlayer::setFlag(7, true);
    ScenarioPlayer::setFlag(7, true);
    ScenarioPlayer::setFlag(8, false);
    EXPECT_TRUE(ScenarioPlayer::hasFlag(7));
    ScenarioPlayer::setFlag(7, false);
    EXPECT_FALSE(ScenarioPlayer::hasFlag(7));

    engine::LogCapture log;
    ScenarioPlayer::setValue(41, 1);
    ScenarioPlayer::setValue(41, 2);
    EXPECT_EQ(ScenarioPlayer::getValue(41), 2);
    EXPECT_TRUE(log.contains("[ScenarioPlayer] value key 41 set twice"));
    ScenarioPlayer::clearFlagsAndValues();
    EXPECT_EQ(ScenarioPlayer::getValue(41), 0);
}

// A broken script or host ends the run as FINISH does, with one warning, and
// stays ended.
TEST_F(ScenarioPlayerTest, FaultsEndTheRunWithAWarning) {
    struct Case {
        const char* name;
        std::initializer_list<std::string_view> script;
        int scenario;
        const char* warning;
    };
    // The label search begins at the run's own BEGIN, so label 5 at command 1 is not visible to
    // scenario 2, which begins at command 3. In the last row the three choices would be commands
    // 2, 3 and 4, but the script has only four commands, 0 to 3.
    const Case cases[] = {
        {"missing label", {"BEGIN,1,,,", "JUMP,8,,,", "FINISH,,,,"}, 1, "scenario 1: label 8 not found; the run ends"},
        {"label of an earlier scenario",
         {"BEGIN,1,,,", "LABEL,5,,,", "FINISH,,,,", "BEGIN,2,,,", "JUMPIF,5,,40,", "FINISH,,,,"},
         2,
         "scenario 2: label 5 not found; the run ends"},
        {"unknown scenario", {"BEGIN,1,,,", "TALK,,1,0,0", "FINISH,,,,"}, 3, "scenario 3: no BEGIN in the script"},
        {"past the end", {"BEGIN,1,,,", "TALK,,1,0,0"}, 1, "scenario 1: cursor 2 is outside the script of 2 commands"},
        {"question near the end",
         {"BEGIN,1,,,", "ASK,3,20,0,0", "ANSWER,1,10,,", "ANSWER,1,11,,"},
         1,
         "scenario 1: the question at command 1 has 3 choices past the end of the script"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.script);
        // Opened after the load, so the single warning expected below comes from beginning or
        // running the scenario.
        engine::LogCapture log;
        host.calls.clear();
        ScenarioPlayer::beginScenario(c.scenario);
        host.bindAll();
        // Needed by the JUMPIF row, which would otherwise fall through to FINISH without a fault.
        // It follows beginScenario because that empties the flags.
        ScenarioPlayer::setFlag(40, true);
        runToEnd();
        EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
        EXPECT_TRUE(log.contains(std::string("[ScenarioPlayer] ") + c.warning));
        // Guards the access to the last two entries below.
        ASSERT_GE(host.calls.size(), 2u);
        EXPECT_EQ(host.calls.back(), "-> -1");
        EXPECT_EQ(host.calls[host.calls.size() - 2], "finish");
        // The ended state holds: another step gives -1 again without repeating the warning.
        EXPECT_EQ(host.step(), -1);
        EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
    }
}

// The run would still follow such a jump; the load says it is a fault.
TEST_F(ScenarioPlayerTest, LoadingWarnsOfAJumpThatLandsInALaterScenario) {
    engine::LogCapture log;
    load({"BEGIN,1,,,", "ASK,2,20,0,0", "ANSWER,2,10,,", "ANSWER,-1,11,,", "LABEL,2,,,", "JUMPIF,6,,40,",
          "JUMPVAL,7,,41,", "FINISH,,,,", "BEGIN,2,,,", "LABEL,6,,,", "JUMP,6,,,", "FINISH,,,,"});
    // Only command 5 counts, as label 6 stands at command 9, behind the BEGIN of scenario 2. The
    // answer without a label is no jump, JUMPVAL's target depends on a value known only during a
    // run, and the JUMP in scenario 2 goes back to a label of its own scenario.
    ASSERT_EQ(log.count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains("[ScenarioPlayer] scenario 1: command 5 jumps to label 6, which lies in a later scenario"));
}

// bindAll is left out on purpose, so no slot has a callback. The eight commands between BEGIN and
// FINISH still take one step each, including the two unlabelled answers, and FINISH then returns
// -1 and ends the loop.
TEST_F(ScenarioPlayerTest, EmptySlotsAreSkipped) {
    load({"BEGIN,1,,,", "TALK,,1,2,3", "ASK,2,20,0,0", "ANSWER,-1,10,,", "ANSWER,-1,11,,", "HINT,1,2,,", "EFFECT,1,,,",
          "LEAVE,1,,,", "CLOSE,,,,", "FINISH,,,,"});
    ScenarioPlayer::beginScenario(1);
    int steps = 0;
    while (ScenarioPlayer::step() == 0) ++steps;
    EXPECT_EQ(steps, 8);
}

}  // namespace
}  // namespace tw
