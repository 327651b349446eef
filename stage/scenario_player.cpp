/*
 * Plays a parsed conversation script one command at a time, with its state in static members that
 * the functions here share. Loading replaces the command list, beginScenario puts the cursor just
 * after the scenario's BEGIN, and each step copies the command at the cursor, carries it out and
 * moves on by one. A command that shows a message or a question also points mWaitCondition at a
 * busy check, which waitStep polls before it fetches the answer that a later ANSWER command uses.
 * Faults that stop a step go through endRun, which logs, marks the run as ended and calls the
 * finish callback.
 */
#include "stage/scenario_player.h"

#include "engine/base/log.h"
#include "engine/sequence/wait.h"
#include "engine/storage/text_resources.h"
#include "stage/scenario_script.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace tw {
namespace {

// An empty slot is passed over, so a host may leave out callbacks it has no use for; calling an
// empty std::function would throw.
template <class Slot, class... Args>
void call(const Slot& slot, Args... args) {
    if (slot) slot(args...);
}

}  // namespace

std::vector<ScenarioCommand> ScenarioPlayer::mCommands;
std::set<int> ScenarioPlayer::mFlags;
std::map<int, int> ScenarioPlayer::mValues;
ScenarioPlayer::TalkCallback ScenarioPlayer::mTalk;
ScenarioPlayer::AskCallback ScenarioPlayer::mAsk;
ScenarioPlayer::IntPairCallback ScenarioPlayer::mEmote;
ScenarioPlayer::IntCallback ScenarioPlayer::mLeave;
ScenarioPlayer::IntCallback ScenarioPlayer::mEffect;
ScenarioPlayer::IntPairCallback ScenarioPlayer::mHint;
ScenarioPlayer::Callback ScenarioPlayer::mFinish;
ScenarioPlayer::Callback ScenarioPlayer::mClose;
ScenarioPlayer::BusyCheck ScenarioPlayer::mIsTalking;
ScenarioPlayer::BusyCheck ScenarioPlayer::mIsAsking;
ScenarioPlayer::AnswerGetter ScenarioPlayer::mGetAnswer;
int ScenarioPlayer::mCursor = 0;
int ScenarioPlayer::mBeginIndex = 0;
int ScenarioPlayer::mAnswer = 0;
// Points at the static slot itself rather than at a copy, so it stays valid when a setter assigns
// another function to that slot.
const ScenarioPlayer::BusyCheck* ScenarioPlayer::mWaitCondition = nullptr;
int ScenarioPlayer::mScenarioId = 0;
bool ScenarioPlayer::mRunEnded = false;

void ScenarioPlayer::loadScenarioData() {
    engine::Result<std::string> text = engine::TextResources::load("ScenarioData");
    if (!text) {
        engine::Log::warning("[ScenarioPlayer] no scenario script: " + text.error() + "; the commands stay as they were");
        return;
    }
    loadScenarioText(text.value());
}

void ScenarioPlayer::loadScenarioText(std::string_view text) {
    // The cursor and begin index keep their old values, so beginScenario must run again before
    // they refer to the new commands.
    mCommands = ScenarioScript::parse(text);
    warnOfJumpsOutOfTheirScenario();
}

// A run's label search starts at its BEGIN and goes on to the end of the
// script, so a label missing from a scenario is found in a later one.
void ScenarioPlayer::warnOfJumpsOutOfTheirScenario() {
    const int count = static_cast<int>(mCommands.size());
    // Stays -1 until the first BEGIN; commands ahead of it belong to no scenario and are not
    // checked.
    int begin = -1;
    int next = -1;  // the next scenario's BEGIN, or the end
    for (int i = 0; i < count; ++i) {
        const ScenarioCommand& command = mCommands[i];
        if (command.Op == ScenarioOp::BEGIN) {
            begin = i;
            // With BEGINs at 0 and 6 in a script of 10 commands, next is 6 for the first scenario
            // and 10 for the second, so a jump from the first that lands on 7 is reported.
            next = i + 1;
            while (next < count && mCommands[next].Op != ScenarioOp::BEGIN) ++next;
            continue;
        }
        // JUMPVAL's label depends on a value known only while playing.
        const bool jumps = command.Op == ScenarioOp::JUMP || command.Op == ScenarioOp::JUMPIF ||
                           (command.Op == ScenarioOp::ANSWER && command.Arg1 >= 0);
        if (begin < 0 || !jumps) continue;
        // Searches from the same place as jumpTo and so finds the same label. A label found
        // nowhere gives -1, which is below next and draws no warning here; jumpTo reports it when
        // the jump is played.
        const int target = findCommand(ScenarioOp::LABEL, command.Arg1, begin);
        if (target >= next) {
            engine::Log::warning("[ScenarioPlayer] scenario " + std::to_string(mCommands[begin].Arg1) + ": command " +
                                 std::to_string(i) + " jumps to label " + std::to_string(command.Arg1) +
                                 ", which lies in a later scenario");
        }
    }
}

int ScenarioPlayer::findCommand(ScenarioOp op, int operand, int start) {
    const int count = static_cast<int>(mCommands.size());
    // A negative start is raised to 0, and a start past the end finds nothing.
    for (int i = start < 0 ? 0 : start; i < count; ++i) {
        if (mCommands[i].Op == op && mCommands[i].Arg1 == operand) return i;
    }
    return -1;
}

void ScenarioPlayer::setFlag(int key, bool on) {
    if (on) {
        mFlags.insert(key);
    } else {
        mFlags.erase(key);
    }
}

bool ScenarioPlayer::hasFlag(int key) { return mFlags.contains(key); }

void ScenarioPlayer::setValue(int key, int value) {
    // The second part of the result is true for a new key and false when an existing value was
    // overwritten; the new value is stored in both cases.
    if (!mValues.insert_or_assign(key, value).second) {
        engine::Log::warning("[ScenarioPlayer] value key " + std::to_string(key) + " set twice; the last value holds");
    }
}

int ScenarioPlayer::getValue(int key) {
    // Uses find rather than operator[], which would insert a 0 and make a later setValue warn that
    // the key was set twice.
    const auto found = mValues.find(key);
    if (found == mValues.end()) {
        engine::Log::warning("[ScenarioPlayer] scenario " + std::to_string(mScenarioId) + ": value key " +
                             std::to_string(key) + " was never set; it reads 0");
        return 0;
    }
    return found->second;
}

void ScenarioPlayer::clearFlagsAndValues() {
    mFlags.clear();
    mValues.clear();
}

void ScenarioPlayer::setTalkCallbacks(TalkCallback talk, BusyCheck isTalking) {
    mTalk = std::move(talk);
    mIsTalking = std::move(isTalking);
}

void ScenarioPlayer::setAskCallbacks(AskCallback ask, BusyCheck isAsking, AnswerGetter getAnswer) {
    mAsk = std::move(ask);
    mIsAsking = std::move(isAsking);
    mGetAnswer = std::move(getAnswer);
}

void ScenarioPlayer::setActionCallbacks(IntPairCallback emote, IntCallback leave, IntCallback effect,
                                        IntPairCallback hint) {
    mEmote = std::move(emote);
    mLeave = std::move(leave);
    mEffect = std::move(effect);
    mHint = std::move(hint);
}

void ScenarioPlayer::setEndCallbacks(Callback finish, Callback close) {
    mFinish = std::move(finish);
    mClose = std::move(close);
}

void ScenarioPlayer::beginScenario(int scenarioId) {
    mScenarioId = scenarioId;
    mBeginIndex = findCommand(ScenarioOp::BEGIN, scenarioId, 0);
    // For an unknown id the begin index is -1 and this gives 0, a valid command index, which is
    // why mRunEnded has to be set below.
    mCursor = mBeginIndex + 1;
    mRunEnded = false;
    mWaitCondition = nullptr;
    // The host must set its flags and values after this call, since those set earlier are dropped
    // here.
    clearFlagsAndValues();
    if (mBeginIndex < 0) {
        // Running from command 0 would play some other scenario.
        engine::Log::warning("[ScenarioPlayer] scenario " + std::to_string(scenarioId) +
                             ": no BEGIN in the script; the run ends at its first step");
        mRunEnded = true;
    }
}

int ScenarioPlayer::step() {
    // Drops the wait of the previous command, so that after a command that shows nothing waitStep
    // returns at once.
    mWaitCondition = nullptr;
    if (mRunEnded) {
        call(mFinish);
        return -1;
    }
    // The cursor gets here by running off the end, for instance when the last command is not a
    // FINISH.
    if (mCursor < 0 || mCursor >= static_cast<int>(mCommands.size())) {
        endRun("cursor " + std::to_string(mCursor) + " is outside the script of " +
               std::to_string(mCommands.size()) + " commands");
        return -1;
    }
    // A copy: the callbacks below may load another script.
    const ScenarioCommand command = mCommands[mCursor];
    switch (command.Op) {
        case ScenarioOp::FINISH:
            // The cursor stays, so stepping again finishes again.
            call(mFinish);
            return -1;
        case ScenarioOp::EVENT:
            // Moves on before returning, so the next step starts after the event; the warning
            // below therefore subtracts 1 to name this command.
            ++mCursor;
            if (command.Arg1 < 0) {
                // The host reads any negative result as the run's end.
                engine::Log::warning("[ScenarioPlayer] scenario " + std::to_string(mScenarioId) + ": command " +
                                     std::to_string(mCursor - 1) + " is EVENT " + std::to_string(command.Arg1) +
                                     ", a negative number; it is skipped");
                return 0;
            }
            // EVENT 0 returns 0 and so looks to the host like an ordinary step.
            return command.Arg1;
        default:
            if (!execute(command)) return -1;
            // Also follows a jump: a JUMP at 8 to a LABEL at 3 leaves the cursor on 3, and this
            // makes 4 the next command.
            ++mCursor;
            return 0;
    }
}

bool ScenarioPlayer::execute(const ScenarioCommand& command) {
    switch (command.Op) {
        case ScenarioOp::TALK:
            call(mEmote, command.Arg3, command.Arg4);
            call(mTalk, command.Arg2);
            waitOn(mIsTalking);
            return true;
        case ScenarioOp::TALKVAL:
            // Arg3 is the value key in this command, so the first emote number is fixed at 0
            // instead of being read from it as in TALK.
            call(mEmote, 0, command.Arg4);
            // With Arg2 at 100 and the value 3 stored under key Arg3, message 103 is shown; an
            // unset key leaves it at 100.
            call(mTalk, command.Arg2 + getValue(command.Arg3));
            waitOn(mIsTalking);
            return true;
        case ScenarioOp::ASK:
            return ask(command, command.Arg3, command.Arg2);
        case ScenarioOp::ASKVAL:
            return ask(command, 0, command.Arg2 + getValue(command.Arg3));
        case ScenarioOp::ANSWER:
            return answer();
        case ScenarioOp::JUMP:
            return jumpTo(command.Arg1);
        case ScenarioOp::JUMPIF:
            // Without the flag nothing moves the cursor, and the step goes on to the next command.
            return hasFlag(command.Arg3) ? jumpTo(command.Arg1) : true;
        case ScenarioOp::JUMPVAL:
            // The label is computed while playing: Arg1 20 with a stored value of 2 jumps to label
            // 22, so a label is needed for each value the host may set.
            return jumpTo(command.Arg1 + getValue(command.Arg3));
        case ScenarioOp::EFFECT:
            call(mEffect, command.Arg1);
            return true;
        case ScenarioOp::LEAVE:
            call(mLeave, command.Arg1);
            return true;
        case ScenarioOp::CLOSE:
            call(mClose);
            return true;
        case ScenarioOp::HINT:
            // The operands are handed over in reverse, Arg2 first.
            call(mHint, command.Arg2, command.Arg1);
            return true;
        // These kinds do nothing here and the step moves past them. FINISH and EVENT are dealt
        // with in step and do not reach this switch from there; they are listed so that it names
        // every kind.
        case ScenarioOp::Invalid:
        case ScenarioOp::BEGIN:
        case ScenarioOp::FINISH:
        case ScenarioOp::LABEL:
        case ScenarioOp::EVENT:
        case ScenarioOp::WAIT:
        case ScenarioOp::End:
            return true;
    }
    return true;
}

// The choices are the ANSWER commands right after the question; their Arg2
// are the choice texts.
bool ScenarioPlayer::ask(const ScenarioCommand& command, int emote1, int questionId) {
    const int choices = command.Arg1;
    if (choices == 2 || choices == 3) {
        // The last choice sits at mCursor + choices, so a question at 10 with 3 choices reads
        // commands 11 to 13 and needs a script of at least 14.
        if (mCursor + choices >= static_cast<int>(mCommands.size())) {
            return endRun("the question at command " + std::to_string(mCursor) + " has " + std::to_string(choices) +
                          " choices past the end of the script");
        }
        std::array<std::int32_t, 3> choiceIds{};
        for (int i = 0; i < choices; ++i) choiceIds[i] = mCommands[mCursor + 1 + i].Arg2;
        call(mEmote, emote1, command.Arg4);
        // The span refers to a local array, so a callback that needs the ids after it returns must
        // copy them.
        call(mAsk, questionId, std::span<const std::int32_t>(choiceIds.data(), static_cast<std::size_t>(choices)));
    } else {
        // Still waits, so a host that shows something anyway is not cut short.
        engine::Log::warning("[ScenarioPlayer] scenario " + std::to_string(mScenarioId) + ": the question at command " +
                             std::to_string(mCursor) + " has " + std::to_string(choices) +
                             " choices (2 or 3 expected); none is put");
        call(mEmote, emote1, command.Arg4);
    }
    waitOn(mIsAsking);
    return true;
}

// The cursor stands on the first ANSWER after the question; mAnswer picks one.
bool ScenarioPlayer::answer() {
    const int count = static_cast<int>(mCommands.size());
    int choices = 0;
    while (mCursor + choices < count && mCommands[mCursor + choices].Op == ScenarioOp::ANSWER) ++choices;
    // The answer counts from 0. With ANSWERs at 11, 12 and 13, the answers 0 to 2 are valid and 1
    // takes command 12; with no ANSWER at the cursor every answer is refused.
    if (mAnswer < 0 || mAnswer >= choices) {
        return endRun("answer " + std::to_string(mAnswer) + " is outside the " + std::to_string(choices) +
                      " choices at command " + std::to_string(mCursor));
    }
    const ScenarioCommand& taken = mCommands[mCursor + mAnswer];
    if (taken.Arg1 >= 0) return jumpTo(taken.Arg1);
    // No label: go on after the ANSWER taken (for a non-last choice that is
    // the next ANSWER, which is evaluated in turn).
    mCursor += mAnswer;
    return true;
}

// Lands on the LABEL, so the step's advance moves past it.
bool ScenarioPlayer::jumpTo(int label) {
    // Starting at this scenario's BEGIN lets different scenarios reuse label numbers: one of the
    // same number in an earlier scenario is not seen, and of duplicates further on the first wins.
    const int target = findCommand(ScenarioOp::LABEL, label, mBeginIndex);
    if (target < 0) return endRun("label " + std::to_string(label) + " not found");
    mCursor = target;
    return true;
}

// An empty slot becomes null, so waitStep does not wait. The address is kept after this returns,
// so the argument must be one of the static slots and not a temporary.
void ScenarioPlayer::waitOn(const BusyCheck& busy) { mWaitCondition = busy ? &busy : nullptr; }

bool ScenarioPlayer::endRun(std::string_view reason) {
    engine::Log::warning("[ScenarioPlayer] scenario " + std::to_string(mScenarioId) + ": " + std::string(reason) +
                         "; the run ends");
    // The state is set before the callback runs, so a finish callback that begins another scenario
    // does not have its fresh state overwritten. The false result lets callers end the run and
    // leave in one return statement.
    mRunEnded = true;
    mWaitCondition = nullptr;
    call(mFinish);
    return false;
}

void ScenarioPlayer::reset() {
    mCommands.clear();
    clearFlagsAndValues();
    // Empty functions replace the host's callbacks, which also releases whatever those had
    // captured.
    setTalkCallbacks({}, {});
    setAskCallbacks({}, {}, {});
    setActionCallbacks({}, {}, {}, {});
    setEndCallbacks({}, {});
    mCursor = 0;
    mBeginIndex = 0;
    mAnswer = 0;
    mWaitCondition = nullptr;
    mScenarioId = 0;
    mRunEnded = false;
}

engine::Sequence ScenarioPlayer::waitStep() {
    // Returns before the answer is read, so without a busy check mAnswer keeps its earlier value.
    if (!mWaitCondition) co_return;
    // The condition is read afresh at each test, so replacing a slot mid-wait counts.
    co_await engine::wait::until([] { return !mWaitCondition || !*mWaitCondition || !(*mWaitCondition)(); });
    // Read after a talk wait as well as after a question, and before the next step, where ANSWER
    // uses it.
    if (mGetAnswer) mAnswer = mGetAnswer();
}

}  // namespace tw
