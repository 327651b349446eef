/*
 * Pins the order in which one engine step runs its phases. A module, a component and a sequence
 * each append a name to one shared list when they are called, and the test compares that list with
 * the expected order. The other tests check how many fixed steps fall into a run of frames and
 * that a new engine starts with fresh time.
 */
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/sequence/sequence.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;

std::vector<std::string>* gPhases = nullptr;  // set by each test's fixture

// Uses the list without a null check, so hooks may run only while an EngineTest exists. The
// engines are locals of the test bodies and are therefore gone before the fixture clears the
// pointer.
void phase(const std::string& name) { gPhases->push_back(name); }

class PhaseModule : public EngineModule {
public:
    void simulateFixedStep(float) override { phase("simulate"); }
    void dispatchContacts() override { phase("contacts"); }
    void pointerPass() override { phase("pointer"); }
    void backgroundWork() override { phase("background"); }
    void draw() override { phase("draw"); }
};

class PhaseRecorder : public Component {
protected:
    void start() override { phase("start"); }
    // Also records the delta time, to show that inside a fixed step Time reports the step's
    // length.
    void fixedUpdate() override { phase("fixedUpdate dt=" + std::to_string(Time::deltaTime())); }
    void update() override { phase("update"); }
    void lateUpdate() override { phase("lateUpdate"); }
    void onDestroy() override { phase("onDestroy"); }
};

// Moves through three kinds of wait and logs after each one, so every name shows where in the
// frame that wait resumes. It never finishes by itself; it stops when its object is destroyed.
Sequence phaseSequence() {
    // Made once outside the loop, so the same wait object is awaited again on each pass.
    const auto step = wait::fixedStep();
    for (;;) {
        co_await wait::frame();
        phase("frameWait");
        co_await step;
        phase("fixedStepWait");
        co_await wait::endOfFrame();
        phase("endOfFrame");
    }
}

class EngineTest : public ::testing::Test {
protected:
    EngineTest() { gPhases = &phases; }
    ~EngineTest() override { gPhases = nullptr; }

    std::vector<std::string> phases;
};

TEST_F(EngineTest, OneStepRunsThePhasesInFrameOrder) {
    Engine engine;
    PhaseModule module;
    engine.addModule(module);
    // With frames and fixed steps of equal length, each frame holds one fixed step and the
    // expected list stays regular.
    engine.clock().setFrameTime(0.02);  // exactly one fixed step a frame
    SceneObject& object = engine.scenes().createObject("Recorder");
    auto& recorder = object.addComponent<PhaseRecorder>();
    [[maybe_unused]] auto handle = recorder.startSequence(phaseSequence());

    engine.step();
    engine.step();
    // From here the component's hooks and the sequence are silent, so frame 3 lists only module
    // phases. onDestroy comes after draw because the destruction itself is put off to the end of
    // that frame.
    engine.scenes().destroy(object);  // stops the sequence and hooks at once; onDestroy at frame end
    engine.step();

    EXPECT_THAT(phases,
                ElementsAre(
                    // frame 1: start first, the fixed step, then the rest
                    "start", "fixedUpdate dt=0.020000", "simulate", "contacts", "pointer", "update", "frameWait",
                    "lateUpdate", "background", "draw",
                    // frame 2: the fixed-step wait made in the sequence phase ends after this frame's step
                    "fixedUpdate dt=0.020000", "simulate", "contacts", "fixedStepWait", "pointer", "update",
                    "lateUpdate", "background", "draw", "endOfFrame",
                    // frame 3
                    "simulate", "contacts", "pointer", "background", "draw", "onDestroy"));
}

TEST_F(EngineTest, SixFramesAtSixtyFramesPerSecondRunFiveFixedSteps) {
    Engine engine;
    PhaseModule module;
    engine.addModule(module);
    for (int i = 0; i < 6; ++i) engine.step();
    // Six frames of 1/60 s make 0.1 s, which holds five steps of 0.02 s. Steps follow the time
    // that has passed, not the number of frames.
    EXPECT_EQ(std::count(phases.begin(), phases.end(), "simulate"), 5);
    EXPECT_EQ(engine.clock().frameCount(), 6);
}

TEST_F(EngineTest, EachEngineBindsTimeAndLeavesNothingBehind) {
    {
        Engine engine;
        // Half speed slows game time but not the count of frames, which is still 3 below. The new
        // engine must read 1.0 again.
        engine.clock().setTimeScale(0.5f);
        for (int i = 0; i < 3; ++i) engine.step();
        EXPECT_EQ(Time::frameCount(), 3);
        EXPECT_EQ(Input::touchCount(), 0);
    }
    Engine fresh;
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    fresh.step();
    EXPECT_EQ(Time::frameCount(), 1);
}

}  // namespace
}  // namespace engine
