#pragma once

#include "engine/sequence/sequence.h"
#include "stage/scenario_command.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string_view>
#include <vector>

namespace tw {

// Runs the scripted conversations, one command per step, against a host that
// supplies the callbacks, flags and values. One player for the whole game, so
// every member is static; reset() returns it to program start for tests.
//
// Host loop: beginScenario(id); set flags, values and callbacks; then
// r = step(): r < 0 the run is over; r > 0 run the host's event r, then
// waitStep(); r == 0 waitStep(). A broken script or host contract (a missing
// label or scenario, a cursor past the script, an answer outside the choices)
// logs a warning and ends the run as FINISH does.
class ScenarioPlayer {
public:
    using TalkCallback = std::function<void(int messageId)>;
    using AskCallback = std::function<void(int questionId, std::span<const std::int32_t> choiceIds)>;
    using BusyCheck = std::function<bool()>;
    using AnswerGetter = std::function<int()>;
    using IntPairCallback = std::function<void(int, int)>;
    using IntCallback = std::function<void(int)>;
    using Callback = std::function<void()>;

    // Replaces the commands by those of the text resource "ScenarioData"; a
    // missing resource keeps the commands there were.
    static void loadScenarioData();
    // As loadScenarioData, from text already in hand.
    static void loadScenarioText(std::string_view text);

    // First command at or after `start` of that kind whose Arg1 is `operand`;
    // -1 when there is none.
    static int findCommand(ScenarioOp op, int operand, int start);

    static void setFlag(int key, bool on);
    static bool hasFlag(int key);
    static void setValue(int key, int value);
    // 0, with a warning, for a key the host never set.
    static int getValue(int key);
    static void clearFlagsAndValues();

    // Each setter replaces all of its slots; an empty slot is skipped.
    static void setTalkCallbacks(TalkCallback talk, BusyCheck isTalking);
    static void setAskCallbacks(AskCallback ask, BusyCheck isAsking, AnswerGetter getAnswer);
    static void setActionCallbacks(IntPairCallback emote, IntCallback leave, IntCallback effect, IntPairCallback hint);
    static void setEndCallbacks(Callback finish, Callback close);

    // Places the cursor after the scenario's BEGIN and empties the flags and
    // values. An unknown id leaves a run that ends at its first step.
    static void beginScenario(int scenarioId);
    // -1 once the run is over, the event number for EVENT, 0 otherwise (a
    // negative EVENT number is skipped with a warning).
    static int step();
    // Waits until what the last step started on screen is over, then reads
    // the answer. A new sequence each call; the host runs it to its end.
    static engine::Sequence waitStep();

    static void reset();

    static const std::vector<ScenarioCommand>& getCommands() { return mCommands; }
    static int getCursor() { return mCursor; }
    static int getBeginIndex() { return mBeginIndex; }
    static int getAnswer() { return mAnswer; }

private:
    // These return false when a fault ended the run.
    static bool execute(const ScenarioCommand& command);
    static bool ask(const ScenarioCommand& command, int emote1, int questionId);
    static bool answer();
    static bool jumpTo(int label);
    static void warnOfJumpsOutOfTheirScenario();
    static bool endRun(std::string_view reason);
    static void waitOn(const BusyCheck& busy);

    static std::vector<ScenarioCommand> mCommands;
    static std::set<int> mFlags;
    static std::map<int, int> mValues;
    static TalkCallback mTalk;
    static AskCallback mAsk;
    static IntPairCallback mEmote;
    static IntCallback mLeave;
    static IntCallback mEffect;
    static IntPairCallback mHint;
    static Callback mFinish;
    static Callback mClose;
    static BusyCheck mIsTalking;
    static BusyCheck mIsAsking;
    static AnswerGetter mGetAnswer;
    static int mCursor;
    static int mBeginIndex;
    static int mAnswer;
    static const BusyCheck* mWaitCondition;  // &mIsTalking, &mIsAsking or null
    static int mScenarioId;                  // for warnings
    static bool mRunEnded;                   // a fault ended the run
};

}  // namespace tw
