/*
 * Plays scenarios through the engine's frame loop, with a host component that alternates
 * ScenarioPlayer::step and waitStep in a sequence. The fixture's play helper stands in for the
 * person at the screen: it lets talk or a question show for two frames, supplies an answer and
 * clears the busy flags, which lets waitStep finish. Tests load a script, begin a scenario, set
 * flags and values, call play and compare the recorded calls. The last fixture starts waitStep
 * alone to pin down when it ends and when it reads the answer.
 */
#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/sequence/sequence.h"
#include "stage/scenario_player.h"
#include "tests/stage/recording_scenario_host.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace tw {
namespace {

using Calls = std::vector<std::string>;

// Runs the host's side of the calling order in a sequence of its own.
class ScenarioHost : public engine::Component {
public:
    testing::RecordingScenarioHost recorder;
    // Set once the loop in seq_Run has ended. It has to be cleared before the host plays again, or
    // play would leave its frame loop at once.
    bool finished = false;

    // A positive result is an event number and does not end the loop; only a negative one does.
    // The wait between steps keeps the next command from running while talk or a question is still
    // showing.
    engine::Sequence seq_Run() {
        while (recorder.step() >= 0) co_await ScenarioPlayer::waitStep();
        finished = true;
    }
};

class ScenarioRunTest : public ::testing::Test {
protected:
    ScenarioRunTest() {
        ScenarioPlayer::reset();
        host = &engine.scenes().createObject("Shop").addComponent<ScenarioHost>();
    }
    // The destructor body runs before the members are destroyed, so the player is reset while the
    // engine still exists.
    ~ScenarioRunTest() override { ScenarioPlayer::reset(); }

    testing::RecordingScenarioHost& recorder() { return host->recorder; }

    // Plays the player's part: a line of talk is read, or a question answered
    // with the next of `answers`, two frames after it shows.
    void play(const std::vector<int>& answers) {
        recorder().bindAll();
        [[maybe_unused]] engine::SequenceHandle run = host->startSequence(host->seq_Run(), "seq_Run");
        std::size_t next = 0;
        // Counts frames with something showing and starts again at 0 after each reply, so every
        // line or question stays up for two frames.
        int shownFor = 0;
        // 600 frames is a ceiling against a run that never ends; reaching it fails the assertion
        // below.
        for (int frame = 0; frame < 600 && !host->finished; ++frame) {
            engine.step();
            if (!recorder().talking && !recorder().asking) continue;
            if (++shownFor < 2) continue;
            shownFor = 0;
            // The answer has to be in place before the next engine.step, where waitStep sees that
            // nothing is busy and reads it. When the list is used up, answer 0 is given.
            if (recorder().asking) recorder().answerNum = next < answers.size() ? answers[next++] : 0;
            recorder().talking = recorder().asking = false;
        }
        ASSERT_TRUE(host->finished);
    }

    engine::Engine engine;
    ScenarioHost* host = nullptr;
};

// Walks one scenario down its different paths. The value under key 41 is added to message 90010,
// so a growth of 1 shows 90011. Flag 40 jumps over message 90002. Answer 1 leads to event 7, after
// which the value under key 45 decides whether effect 5 plays: 0 lands on it and 1 lands behind
// it.
TEST_F(ScenarioRunTest, TheShopScenarioFollowsFlagsValuesAndAnswers) {
    struct Case {
        const char* name;
        bool fieldEmpty;  // flag 40
        int growth;       // value 41
        int branch;       // value 45
        int answer;
        Calls calls;
    };
    const Calls greeting{"emote 1 2", "talk 90001", "emote 0 3"};
    const Calls question{"emote 0 1", "ask 90020: 90021 90022 90023"};
    const Calls farewell{"hint 9 4", "leave 2", "close", "finish", "-> -1"};
    auto join = [](std::initializer_list<Calls> parts) {
        Calls all;
        for (const Calls& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const Case cases[] = {
        {"answer 1, value jump past the effect",
         false, 1, 1, 1,
         join({greeting, {"talk 90011", "emote 0 0", "talk 90002"}, question, {"-> 7"}, farewell})},
        {"flag jumps over a line, value jump onto the effect",
         true, 0, 0, 1,
         join({greeting, {"talk 90010"}, question, {"-> 7", "effect 5"}, farewell})},
        {"answer 0",
         true, 2, 0, 0,
         join({greeting, {"talk 90012"}, question, {"emote 0 0", "talk 90003", "close", "finish", "-> -1"}})},
        {"answer 2", true, 2, 0, 2, join({greeting, {"talk 90012"}, question, {"close", "finish", "-> -1"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScenarioPlayer::loadScenarioData();
        // Flags and values come after this call because beginning a scenario empties them.
        ScenarioPlayer::beginScenario(901);
        ScenarioPlayer::setFlag(40, c.fieldEmpty);
        ScenarioPlayer::setValue(41, c.growth);
        ScenarioPlayer::setValue(45, c.branch);
        recorder().calls.clear();
        host->finished = false;
        play({c.answer});
        EXPECT_EQ(recorder().calls, c.calls);

        // FINISH holds: stepping again finishes again.
        EXPECT_EQ(recorder().step(), -1);
        // The last four entries are the ending of the run itself and the one from the extra step.
        EXPECT_EQ(Calls(recorder().calls.end() - 4, recorder().calls.end()),
                  (Calls{"finish", "-> -1", "finish", "-> -1"}));
    }
}

// Answer 0 has a label and jumps to the finish. Answer 1 has none, so the run continues behind the
// choices and shows message 90004 first.
TEST_F(ScenarioRunTest, AnUnlabelledLastChoiceGoesOnAfterTheChoices) {
    for (const int answer : {0, 1}) {
        SCOPED_TRACE(answer);
        ScenarioPlayer::loadScenarioData();
        ScenarioPlayer::beginScenario(902);
        ScenarioPlayer::setValue(46, 0);
        recorder().calls.clear();
        host->finished = false;
        play({answer});
        const Calls labelled{"emote 0 2", "ask 90030: 90031 90032", "finish", "-> -1"};
        const Calls unlabelled{"emote 0 2", "ask 90030: 90031 90032", "emote 0 0", "talk 90004", "finish", "-> -1"};
        EXPECT_EQ(recorder().calls, answer == 0 ? labelled : unlabelled);
    }
}

// An unlabelled choice that is not the last one goes on at the next ANSWER,
// which is taken with the same answer number.
TEST_F(ScenarioRunTest, AnUnlabelledFirstChoiceFallsToTheNextAnswer) {
    ScenarioPlayer::loadScenarioText(
        "h\nh\nBEGIN,1,,,\nASK,2,20,0,0\nANSWER,-1,10,,\nANSWER,5,11,,\nTALK,,1,0,0\nLABEL,5,,,\nTALK,,2,0,0\nFINISH,,,,\n");
    ScenarioPlayer::beginScenario(1);
    // Answer 0 picks the ANSWER without a label, and the run moves on to the next one. Counting
    // from there, answer 0 now means that second ANSWER, so label 5 is taken and the line of talk
    // with message 1 is passed over.
    play({0});
    EXPECT_EQ(recorder().calls, (Calls{"emote 0 0", "ask 20: 10 11", "emote 0 0", "talk 2", "finish", "-> -1"}));
}

TEST_F(ScenarioRunTest, AnAnswerOutsideTheChoicesEndsTheRun) {
    // With three choices the valid answers are 0 to 2, so these are the nearest values outside on
    // either side.
    for (const int answer : {3, -1}) {
        SCOPED_TRACE(answer);
        ScenarioPlayer::loadScenarioData();
        ScenarioPlayer::beginScenario(901);
        ScenarioPlayer::setFlag(40, true);
        ScenarioPlayer::setValue(41, 0);
        recorder().calls.clear();
        host->finished = false;
        engine::LogCapture log;
        play({answer});
        // The first choice stands seven commands after the sample's BEGIN.
        const int choices = ScenarioPlayer::findCommand(ScenarioOp::BEGIN, 901, 0) + 7;
        EXPECT_TRUE(log.contains("[ScenarioPlayer] scenario 901: answer " + std::to_string(answer) +
                                 " is outside the 3 choices at command " + std::to_string(choices) + "; the run ends"));
        // The finish follows the question directly, which shows that no choice was taken by
        // mistake.
        EXPECT_EQ(Calls(recorder().calls.end() - 3, recorder().calls.end()),
                  (Calls{"ask 90020: 90021 90022 90023", "finish", "-> -1"}));
    }
}

// waitStep on its own, started by a bare host.
class WaitStepTest : public ScenarioRunTest {
protected:
    // Steps the scenario once and starts the wait after it.
    engine::SequenceHandle stepAndWait() {
        recorder().step();
        // The wait is started directly on the host instead of inside seq_Run, so its handle shows
        // exactly when the wait is over.
        return host->startSequence(ScenarioPlayer::waitStep(), "waitStep");
    }
};

// The answer is already 4 on the recorder, but the player keeps 0 for as long as talking is true.
// The first frame after talking ends finishes the wait and copies the 4, even though the command
// was a line of talk and not a question.
TEST_F(WaitStepTest, WaitsWhileTalkingThenReadsTheAnswer) {
    ScenarioPlayer::loadScenarioText("h\nh\nBEGIN,1,,,\nTALK,,100,0,0\nFINISH,,,,\n");
    ScenarioPlayer::beginScenario(1);
    recorder().bindAll();
    recorder().answerNum = 4;
    const engine::SequenceHandle wait = stepAndWait();
    for (int i = 0; i < 3; ++i) engine.step();
    EXPECT_FALSE(wait.isDone());
    EXPECT_EQ(ScenarioPlayer::getAnswer(), 0);
    recorder().talking = false;
    engine.step();
    EXPECT_TRUE(wait.isDone());
    EXPECT_EQ(ScenarioPlayer::getAnswer(), 4);
}

// No engine.step is called here, so the wait has to finish within startSequence itself. The answer
// staying 0 while the recorder offers 4 shows that it was not read.
TEST_F(WaitStepTest, EndsAtOnceWithoutReadingAnAnswerWhenNothingIsShown) {
    struct Case {
        const char* name;
        const char* command;
        bool bindBusyChecks;
    };
    const Case cases[] = {
        {"jump", "JUMP,5,,,", true},
        {"label", "LABEL,5,,,", true},
        {"close", "CLOSE,,,,", true},
        {"talk without a busy check", "TALK,,100,0,0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScenarioPlayer::loadScenarioText(std::string("h\nh\nBEGIN,1,,,\n") + c.command + "\nLABEL,5,,,\nFINISH,,,,\n");
        ScenarioPlayer::beginScenario(1);
        recorder().bindAll();
        // This follows bindAll, which would otherwise fill the talk slots again. With both slots
        // empty there is no busy check to wait on, even though the command is a TALK.
        if (!c.bindBusyChecks) ScenarioPlayer::setTalkCallbacks({}, {});
        recorder().answerNum = 4;
        const engine::SequenceHandle wait = stepAndWait();
        EXPECT_TRUE(wait.isDone());
        EXPECT_EQ(ScenarioPlayer::getAnswer(), 0);
    }
}

}  // namespace
}  // namespace tw
