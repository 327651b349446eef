/*
 * Checks the scenario script that loadScenarioData puts into ScenarioPlayer, as data and without
 * starting a run. Each test loads the script, walks getCommands and tests one rule about the
 * operands: labels on answers, unique label numbers, message numbers that exist. The player and
 * the message store are static, so the fixture resets both around each test. A captured log turns
 * warnings from loading or from text lookups into failures.
 */
#include "engine/base/log.h"
#include "screens/ui_messages.h"
#include "stage/scenario_player.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace tw {
namespace {

class ScenarioDataTest : public ::testing::Test {
protected:
    ScenarioDataTest() {
        ScenarioPlayer::reset();
        UIMessages::reset();
    }
    ~ScenarioDataTest() override {
        ScenarioPlayer::reset();
        UIMessages::reset();
    }
};

TEST_F(ScenarioDataTest, TheScriptUsesEveryCommandAndOnlyItsLastAnswerHasNoLabel) {
    engine::LogCapture log;
    ScenarioPlayer::loadScenarioData();
    const std::vector<ScenarioCommand>& commands = ScenarioPlayer::getCommands();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);

    // One pass gathers the kinds in use and leaves the index of the final ANSWER in lastAnswer,
    // which the checks below compare against.
    std::set<ScenarioOp> used;
    int lastAnswer = -1;
    for (int i = 0; i < static_cast<int>(commands.size()); ++i) {
        used.insert(commands[i].Op);
        if (commands[i].Op == ScenarioOp::ANSWER) lastAnswer = i;
    }
    for (ScenarioOp op : engine::enumValues<ScenarioOp>()) {
        // Invalid is an enumerator too, but the script does not have to contain it.
        if (op != ScenarioOp::Invalid) {
            EXPECT_TRUE(used.contains(op)) << enumName(op);
        }
    }
    // A negative Arg1 means the choice has no label, so the run simply goes on after it.
    for (int i = 0; i < static_cast<int>(commands.size()); ++i) {
        if (commands[i].Op == ScenarioOp::ANSWER && i != lastAnswer) {
            EXPECT_GE(commands[i].Arg1, 0) << "command " << i;
        }
    }
    EXPECT_LT(commands[lastAnswer].Arg1, 0);
}

// A run searches labels from its BEGIN onwards; a label used twice could
// send one scenario's jump into another.
TEST_F(ScenarioDataTest, EveryLabelIsUniqueAcrossTheScript) {
    ScenarioPlayer::loadScenarioData();
    std::set<int> labels;
    for (const ScenarioCommand& command : ScenarioPlayer::getCommands()) {
        if (command.Op == ScenarioOp::LABEL) {
            EXPECT_TRUE(labels.insert(command.Arg1).second) << command.Arg1;
        }
    }
    // Without this, a script with no labels at all would pass.
    EXPECT_FALSE(labels.empty());
}

// Loading again must not append a second copy of the script.
TEST_F(ScenarioDataTest, LoadingTwiceKeepsOneCopy) {
    ScenarioPlayer::loadScenarioData();
    const std::size_t once = ScenarioPlayer::getCommands().size();
    ScenarioPlayer::loadScenarioData();
    EXPECT_EQ(ScenarioPlayer::getCommands().size(), once);
}

TEST_F(ScenarioDataTest, EveryTextTheScriptShowsIsInTheMessageFile) {
    ScenarioPlayer::loadScenarioData();
    for (Language language : {Language::JP, Language::EN}) {
        SCOPED_TRACE(enumName(language));
        ASSERT_TRUE(UIMessages::load(language));
        // Capturing starts after the load, so the count of zero covers the text lookups alone.
        engine::LogCapture log;
        for (const ScenarioCommand& command : ScenarioPlayer::getCommands()) {
            switch (command.Op) {
                // These kinds carry a message number in Arg2. For TALKVAL and ASKVAL it is the
                // base to which the run adds a value, and just that base is looked up here.
                case ScenarioOp::TALK:
                case ScenarioOp::TALKVAL:
                case ScenarioOp::ASK:
                case ScenarioOp::ASKVAL:
                case ScenarioOp::ANSWER:
                    EXPECT_FALSE(UIMessages::getText(command.Arg2).empty()) << command.Arg2;
                    break;
                default:
                    break;
            }
        }
        EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
    }
}

}  // namespace
}  // namespace tw
