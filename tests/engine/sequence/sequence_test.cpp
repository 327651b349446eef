/*
 * Pins down when sequences run: which frame, which point within the frame, and in what order. The
 * coroutines write lines into a journal through their host component, usually with the frame
 * number, and the tests compare the whole journal after stepping the engine. Starting a sequence
 * runs it up to its first wait inside the call, so lines can appear before any step. The later
 * tests cover how sequences end: by finishing, by being stopped, by an exception or through their
 * host.
 */
#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "engine/base/time.h"
#include "engine/scene/scene_object.h"
#include "engine/sequence/sequence.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;

// Hosts the sequences under test and notes the frame passes around them.
class Host : public Component {
public:
    // Points at the fixture's journal, which the host does not own. It must be set before note()
    // is called.
    std::vector<std::string>* journal = nullptr;
    void note(const std::string& line) { journal->push_back(line); }

protected:
    void update() override {
        if (journal && traceUpdates) note("update");
    }
    void lateUpdate() override {
        if (journal && traceUpdates) note("lateUpdate");
    }

public:
    // Off by default, so the frame passes add lines only in tests that check the order within a
    // frame.
    bool traceUpdates = false;
};

class SequenceTest : public ::testing::Test {
protected:
    SequenceTest() {
        host = &engine.scenes().createObject("Host").addComponent<Host>();
        host->journal = &journal;
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }

    Engine engine;
    Host* host = nullptr;
    std::vector<std::string> journal;
};

// Writes one line more than it waits frames. The host is held by reference, so it must outlive the
// sequence.
Sequence noteFrames(Host& host, int frames) {
    for (int i = 0; i < frames; ++i) {
        host.note("step " + std::to_string(Time::frameCount()));
        co_await wait::frame();
    }
    host.note("done " + std::to_string(Time::frameCount()));
}

TEST_F(SequenceTest, CreatingRunsNothingAndStartRunsTheFirstStepInsideTheCall) {
    Sequence lazy = noteFrames(*host, 1);
    EXPECT_TRUE(journal.empty());
    SequenceHandle handle = host->startSequence(std::move(lazy), "seq_Notes");
    // No step has run yet, so the frame count is still 0.
    EXPECT_THAT(journal, ElementsAre("step 0"));
    EXPECT_FALSE(handle.isDone());
    engine.step();
    EXPECT_THAT(journal, ElementsAre("step 0", "done 1"));
    EXPECT_TRUE(handle.isDone());
}

TEST_F(SequenceTest, FrameWaitResumesBetweenUpdateAndLateUpdateOfTheNextFrame) {
    host->traceUpdates = true;
    engine.step();
    journal.clear();
    [[maybe_unused]] auto handle = host->startSequence(noteFrames(*host, 1));
    engine.step();
    // Started in frame 1, the sequence waits for frame 2 and resumes there after update but before
    // lateUpdate.
    EXPECT_THAT(journal, ElementsAre("step 1", "update", "done 2", "lateUpdate"));
}

Sequence waitSeconds(Host& host, float seconds) {
    co_await wait::seconds(seconds);
    host.note("resumed " + std::to_string(Time::frameCount()));
}

TEST_F(SequenceTest, SecondsWaitResumesOnTheFirstFrameAtOrPastTheDeadline) {
    // 36 frames of 1/60 s are exactly 0.6 s.
    [[maybe_unused]] auto handle = host->startSequence(waitSeconds(*host, 0.6f));
    // 35 frames make about 0.583 s, just short of the deadline.
    steps(35);
    EXPECT_TRUE(journal.empty());
    engine.step();
    EXPECT_THAT(journal, ElementsAre("resumed 36"));
}

TEST_F(SequenceTest, NonPositiveSecondsCostOneFrameAtAnyTimeScale) {
    // Game time stops at scale 0, yet the zero and negative waits still end in frame 1, because
    // they count a frame and not time.
    engine.clock().setTimeScale(0.0f);
    [[maybe_unused]] auto zero = host->startSequence(waitSeconds(*host, 0.0f));
    [[maybe_unused]] auto negative = host->startSequence(waitSeconds(*host, -1.0f));
    auto positive = host->startSequence(waitSeconds(*host, 0.1f));
    engine.step();
    EXPECT_THAT(journal, ElementsAre("resumed 1", "resumed 1"));
    steps(100);
    EXPECT_FALSE(positive.isDone());  // game time stands still
}

Sequence waitRealtime(Host& host, float seconds) {
    co_await wait::realtime(seconds);
    host.note("resumed " + std::to_string(Time::frameCount()));
}

TEST_F(SequenceTest, RealtimeWaitRunsOnTheUnscaledClock) {
    engine.clock().setTimeScale(0.0f);
    [[maybe_unused]] auto handle = host->startSequence(waitRealtime(*host, 0.5f));
    // At 1/60 s a frame, 30 frames are 0.5 s of unscaled time.
    steps(30);
    EXPECT_THAT(journal, ElementsAre("resumed 30"));
}

// Flag and counter are references to the test's own variables, so the test can release the wait
// later and see how often the condition ran.
Sequence waitUntil(Host& host, const bool& flag, int& tests) {
    co_await wait::until([&] {
        ++tests;
        return flag;
    });
    host.note("resumed " + std::to_string(Time::frameCount()));
}

TEST_F(SequenceTest, UntilIsFirstTestedTheNextFrameThenOnceAFrame) {
    bool flag = true;
    int tests = 0;
    [[maybe_unused]] auto handle = host->startSequence(waitUntil(*host, flag, tests));
    // The flag is already true, but the start call does not test it; that waits for the next
    // frame.
    EXPECT_EQ(tests, 0);
    engine.step();
    EXPECT_EQ(tests, 1);
    EXPECT_THAT(journal, ElementsAre("resumed 1"));

    flag = false;
    tests = 0;
    [[maybe_unused]] auto second = host->startSequence(waitUntil(*host, flag, tests));
    // Frames 2, 3 and 4 test the condition once each and find it false. The flag is then set and
    // frame 5 resumes the sequence.
    steps(3);
    EXPECT_EQ(tests, 3);
    flag = true;
    engine.step();
    EXPECT_THAT(journal, ElementsAre("resumed 1", "resumed 5"));
}

// A type can be awaited directly if it has isWaiting(), which returns true for as long as the wait
// should go on.
struct Latch {
    bool open = false;
    bool isWaiting() const { return !open; }
};

// The latch is read through the reference at each check, so opening the test's object ends the
// wait.
Sequence waitCustom(Host& host, Latch& latch) {
    co_await latch;
    host.note("resumed " + std::to_string(Time::frameCount()));
}

// The opposite sense to until: this one goes on waiting while its condition is true.
Sequence waitWhilst(Host& host, const bool& busy) {
    co_await wait::whilst([&] { return busy; });
    host.note("whilst " + std::to_string(Time::frameCount()));
}

TEST_F(SequenceTest, CustomWaitAndWhilstWaitWhileTheirTestHolds) {
    Latch latch;
    bool busy = true;
    [[maybe_unused]] auto custom = host->startSequence(waitCustom(*host, latch));
    [[maybe_unused]] auto whilst = host->startSequence(waitWhilst(*host, busy));
    steps(2);
    latch.open = true;
    busy = false;
    engine.step();
    // Both waits end in frame 3, in the order in which they were started.
    EXPECT_THAT(journal, ElementsAre("resumed 3", "whilst 3"));
}

Sequence child(Host& host) {
    host.note("child begins " + std::to_string(Time::frameCount()));
    co_await wait::frame();
    host.note("child ends " + std::to_string(Time::frameCount()));
}

Sequence parent(Host& host) {
    host.note("parent begins");
    co_await child(host);
    host.note("parent continues " + std::to_string(Time::frameCount()));
    co_await wait::frame();
    host.note("parent ends " + std::to_string(Time::frameCount()));
}

TEST_F(SequenceTest, NestedSequenceCostsNoExtraFrame) {
    [[maybe_unused]] auto handle = host->startSequence(parent(*host));
    // The child's first part runs inside the start call as well, since awaiting a sequence begins
    // it at once.
    EXPECT_THAT(journal, ElementsAre("parent begins", "child begins 0"));
    steps(2);
    // When the child ends in frame 1 the parent goes on in that same frame, so only the two frame
    // waits cost frames.
    EXPECT_THAT(journal, ElementsAre("parent begins", "child begins 0", "child ends 1", "parent continues 1",
                                     "parent ends 2"));
}

Sequence awaitHandle(Host& host, const SequenceHandle& other) {
    co_await other;
    host.note("after other " + std::to_string(Time::frameCount()));
}

TEST_F(SequenceTest, AwaitingAHandleResumesWhenItEndsForAnyReason) {
    auto finishing = host->startSequence(noteFrames(*host, 2));
    [[maybe_unused]] auto waiterA = host->startSequence(awaitHandle(*host, finishing));
    steps(2);
    // The waiter goes on in frame 2, the frame in which the other sequence finishes.
    EXPECT_THAT(journal, ElementsAre("step 0", "step 1", "done 2", "after other 2"));

    journal.clear();
    auto stopped = host->startSequence(noteFrames(*host, 5));
    [[maybe_unused]] auto waiterB = host->startSequence(awaitHandle(*host, stopped));
    // Stopping also releases the waiter, and it does so inside this call: the line appears without
    // a step.
    host->stopSequence(stopped);
    EXPECT_THAT(journal, ElementsAre("step 2", "after other 2"));

    journal.clear();
    // Awaiting a handle that has already ended does not suspend, so the line is written during the
    // start call.
    [[maybe_unused]] auto waiterC = host->startSequence(awaitHandle(*host, stopped));  // already ended
    EXPECT_THAT(journal, ElementsAre("after other 2"));
}

// One wait object serves every round of the loop. The time and delta noted are those of the fixed
// step, not of the frame.
Sequence fixedSteps(Host& host, int count) {
    const auto step = wait::fixedStep();
    for (int i = 0; i < count; ++i) {
        co_await step;
        host.note("fixed " + std::to_string(Time::time()) + " dt " + std::to_string(Time::deltaTime()));
    }
}

TEST_F(SequenceTest, FixedStepWaitResumesAfterEachStepWithThatStepsTime) {
    engine.clock().setFrameTime(0.05);  // steps at 0.02 and 0.04, then 0.06, 0.08, 0.10
    [[maybe_unused]] auto handle = host->startSequence(fixedSteps(*host, 3));
    engine.step();
    engine.step();
    // The first frame covers two steps, at 0.02 and 0.04. The second goes on to 0.10, but the
    // sequence takes only its first step, at 0.06, and is then finished.
    EXPECT_THAT(journal, ElementsAre("fixed 0.020000 dt 0.020000", "fixed 0.040000 dt 0.020000",
                                     "fixed 0.060000 dt 0.020000"));
}

Sequence endOfFrame(Host& host) {
    co_await wait::endOfFrame();
    host.note("end of " + std::to_string(Time::frameCount()));
    co_await wait::endOfFrame();
    host.note("end of " + std::to_string(Time::frameCount()));
}

TEST_F(SequenceTest, EndOfFrameWaitResumesAfterLateUpdateThenNextFrame) {
    host->traceUpdates = true;
    engine.step();
    journal.clear();
    host->traceUpdates = false;
    [[maybe_unused]] auto handle = host->startSequence(endOfFrame(*host));
    host->traceUpdates = true;
    engine.step();
    engine.step();
    // The start comes after frame 1 has ended, so the first wait lasts until the end of frame 2.
    // The second, begun in that pass, is not met by the same pass and lasts until frame 3.
    EXPECT_THAT(journal, ElementsAre("update", "lateUpdate", "end of 2", "update", "lateUpdate", "end of 3"));
}

// Never ends by itself. The tag is taken by value so that the coroutine owns it; a reference to
// the caller's temporary would dangle by the first resume.
Sequence tagged(Host& host, std::string tag) {
    for (;;) {
        co_await wait::frame();
        host.note(tag);
    }
}

TEST_F(SequenceTest, SequencesResumeInTheOrderTheySuspended) {
    [[maybe_unused]] auto a = host->startSequence(tagged(*host, "a"));
    auto b = host->startSequence(tagged(*host, "b"));
    [[maybe_unused]] auto c = host->startSequence(tagged(*host, "c"));
    engine.step();
    host->stopSequence(b);
    engine.step();
    // Taking b out leaves the order of a and c as it was.
    EXPECT_THAT(journal, ElementsAre("a", "b", "c", "a", "c"));
}

// Starts one sequence on the host and awaits another, so the two kinds of link can be told apart
// when this one is stopped.
Sequence startsAnother(Host& host, SequenceHandle& started) {
    started = host.startSequence(tagged(host, "own"));
    co_await child(host);
    host.note("never");
}

TEST_F(SequenceTest, StopEndsTheNestedChainButNotASeparatelyStartedSequence) {
    // Declared before the start because the sequence assigns it during that call.
    SequenceHandle own;
    auto handle = host->startSequence(startsAnother(*host, own));
    host->stopSequence(handle);
    EXPECT_TRUE(handle.isDone());
    EXPECT_FALSE(own.isDone());
    engine.step();
    // The child's closing line is missing because it was stopped with its parent, while the
    // separately started sequence goes on.
    EXPECT_THAT(journal, ElementsAre("child begins 0", "own"));
    host->stopSequence(handle);  // harmless twice
}

// The handle comes by reference because the caller assigns it only after the start call returns.
// The first wait makes sure that has happened before it is used.
Sequence stopsItself(Host& host, SequenceHandle& self, bool all) {
    co_await wait::frame();
    host.note("stopping");
    if (all) {
        host.stopAllSequences();
    } else {
        host.stopSequence(self);
    }
    co_await wait::frame();
    host.note("never");
}

TEST_F(SequenceTest, StoppingFromInsideItsOwnStepIsSafe) {
    // Runs once through the handle and once through stopAllSequences(). In both cases nothing
    // after the second wait may run.
    for (bool all : {false, true}) {
        journal.clear();
        SequenceHandle self;
        self = host->startSequence(stopsItself(*host, self, all));
        steps(3);
        EXPECT_THAT(journal, ElementsAre("stopping")) << "stopAll " << all;
        EXPECT_TRUE(self.isDone());
    }
}

// Waits a frame before throwing, so that the failure comes out of engine.step() and not out of the
// start call.
Sequence failingChild() {
    co_await wait::frame();
    throw std::runtime_error("broken step");
}

Sequence failingParent(Host& host) {
    co_await failingChild();
    host.note("never");
}

TEST_F(SequenceTest, ExceptionIsLoggedWithTheHostClassAndEndsOnlyItsChain) {
    LogCapture log;
    auto failing = host->startSequence(failingParent(*host), "seq_Fail");
    auto other = host->startSequence(tagged(*host, "other"));
    // The exception passes through the awaiting parent, which does not catch it, so both end. The
    // other sequence still gets its turn in this same step.
    engine.step();
    EXPECT_TRUE(failing.isDone());
    EXPECT_FALSE(other.isDone());
    EXPECT_TRUE(log.contains("[Host] sequence 'seq_Fail' failed: broken step"));
    EXPECT_THAT(journal, ElementsAre("other"));
}

TEST_F(SequenceTest, DeactivatingOrDestroyingTheHostStopsItsSequencesDisablingDoesNot) {
    auto handle = host->startSequence(tagged(*host, "x"));
    // Disabling the component is weaker than deactivating its object: the sequence still resumes
    // and writes its x.
    host->setEnabled(false);
    engine.step();
    EXPECT_FALSE(handle.isDone());

    host->sceneObject().setActive(false);
    // Ended as soon as the object goes inactive, without a step. Activating it again does not
    // bring the sequence back, so x appears only once.
    EXPECT_TRUE(handle.isDone());

    host->sceneObject().setActive(true);
    auto again = host->startSequence(tagged(*host, "y"));
    engine.scenes().destroy(host->sceneObject());
    // Destroying the host ends the sequence before the next step, so y is never written.
    EXPECT_TRUE(again.isDone());
    engine.step();
    EXPECT_THAT(journal, ElementsAre("x"));
}

TEST_F(SequenceTest, StartingOnAnInactiveHostIsRefusedWithAnEndedHandle) {
    LogCapture log;
    host->sceneObject().setActive(false);
    auto handle = host->startSequence(noteFrames(*host, 1), "seq_Late");
    // The refusal still returns a usable handle that reads as done, and the body never starts, so
    // the journal stays empty.
    EXPECT_TRUE(handle.isDone());
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.contains("[Host] sequence 'seq_Late' not started"));
}

}  // namespace
}  // namespace engine
