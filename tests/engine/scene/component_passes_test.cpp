// Components whose state changes while a pass walks past them get exactly
// the hooks a check at their own turn would give them.
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "tests/engine/scene/hook_recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAreArray;
using testing::HookRecorder;
using testing::RecordInto;

// Runs its action once, in its first update after the action is set.
class Actor : public Component {
public:
    std::function<void()> action;

protected:
    void update() override {
        if (action) std::exchange(action, nullptr)();
    }
};

struct WalkCase {
    const char* name;
    bool targetFirst;  // the target comes before the actor in the walk
    bool targetDisabledBefore;
    std::function<void(SceneManager&, HookRecorder&)> act;
    std::vector<std::string> frame;  // the target's journal in the acting frame
};

class UpdateWalkChangeTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(UpdateWalkChangeTest, TargetGetsTheHooksOfItsStateAtItsTurn) {
    const WalkCase& c = GetParam();
    Engine engine;
    engine.clock().setFrameTime(0.02);  // one fixed step a frame
    SceneManager& scenes = engine.scenes();
    auto addTarget = [&] { return &scenes.createObject("T").addComponent<HookRecorder>(); };
    HookRecorder* target = c.targetFirst ? addTarget() : nullptr;
    Actor& actor = scenes.createObject("A").addComponent<Actor>();
    HookRecorder& recorder = target ? *target : *addTarget();
    engine.step();
    if (c.targetDisabledBefore) recorder.setEnabled(false);

    std::vector<std::string> journal;
    RecordInto recording{journal};
    actor.action = [&] { c.act(scenes, recorder); };
    engine.step();
    EXPECT_THAT(journal, ElementsAreArray(c.frame));
}

void disable(SceneManager&, HookRecorder& r) { r.setEnabled(false); }
void enable(SceneManager&, HookRecorder& r) { r.setEnabled(true); }
void toggle(SceneManager&, HookRecorder& r) {
    r.setEnabled(false);
    r.setEnabled(true);
}
void deactivate(SceneManager&, HookRecorder& r) { r.sceneObject().setActive(false); }
void destroyObject(SceneManager& scenes, HookRecorder& r) { scenes.destroy(r.sceneObject()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateWalkChangeTest,
    ::testing::Values(
        WalkCase{"DisabledAhead", false, false, disable, {"T:fixedUpdate", "T:onDisable"}},
        WalkCase{"DisabledBehind", true, false, disable, {"T:fixedUpdate", "T:update", "T:onDisable"}},
        WalkCase{"EnabledAhead", false, true, enable, {"T:onEnable", "T:update", "T:lateUpdate"}},
        WalkCase{"EnabledBehind", true, true, enable, {"T:onEnable", "T:lateUpdate"}},
        WalkCase{"ToggledAhead",
                 false,
                 false,
                 toggle,
                 {"T:fixedUpdate", "T:onDisable", "T:onEnable", "T:update", "T:lateUpdate"}},
        WalkCase{"DeactivatedAhead", false, false, deactivate, {"T:fixedUpdate", "T:onDisable"}},
        WalkCase{"DestroyedAhead", false, false, destroyObject, {"T:fixedUpdate", "T:onDisable", "T:onDestroy"}},
        WalkCase{"DestroyedBehind",
                 true,
                 false,
                 destroyObject,
                 {"T:fixedUpdate", "T:update", "T:onDisable", "T:onDestroy"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Enables the waiting recorder from its own start.
class Starter : public HookRecorder {
public:
    Component* waiting = nullptr;

protected:
    void start() override {
        HookRecorder::start();
        waiting->setEnabled(true);
    }
};

template <int Order>
class Ordered : public HookRecorder {
public:
    int executionOrder() const override { return Order; }
};

// A component waiting to start (it was disabled at its pass) that a start
// enables starts in the same pass when the pass has not reached it yet, and
// in the next when it has.
TEST(StartPassChangeTest, WaitingComponentEnabledDuringAPassStartsAtItsTurn) {
    struct Case {
        bool waitingAhead;
        std::vector<std::string> starts;
    };
    const Case cases[] = {
        {true, {"S:start", "W:onEnable", "W:start", "X:start"}},
        {false, {"S:start", "W:onEnable", "X:start", "W:start"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waitingAhead ? "ahead" : "behind");
        Engine engine;
        SceneManager& scenes = engine.scenes();
        SceneObject& w = scenes.createObject("W");
        Component& waiting = c.waitingAhead ? static_cast<Component&>(w.addComponent<Ordered<1>>())
                                            : static_cast<Component&>(w.addComponent<Ordered<-1>>());
        waiting.setEnabled(false);
        engine.step();

        std::vector<std::string> journal;
        RecordInto recording{journal};
        scenes.createObject("S").addComponent<Starter>().waiting = &waiting;
        scenes.createObject("X").addComponent<Ordered<2>>();
        journal.clear();
        engine.step();
        std::erase_if(journal, [](const std::string& line) {
            return line.find(":start") == std::string::npos && line != "W:onEnable";
        });
        EXPECT_THAT(journal, ElementsAreArray(c.starts));
    }
}

// Only lateUpdate overridden: the other walks drop it, and it keeps its own
// hook across being disabled and enabled again.
class LateOnly : public Component {
public:
    int lateUpdates = 0;

protected:
    void lateUpdate() override { ++lateUpdates; }
};

TEST(WalkListTest, ComponentWithOneHookKeepsItAcrossEnableAndDisable) {
    Engine engine;
    engine.clock().setFrameTime(0.02);
    LateOnly& late = engine.scenes().createObject("L").addComponent<LateOnly>();
    std::vector<std::string> journal;
    RecordInto recording{journal};
    engine.scenes().createObject("R").addComponent<HookRecorder>();
    for (int frame = 0; frame < 3; ++frame) engine.step();
    late.setEnabled(false);
    engine.step();
    late.setEnabled(true);
    late.sceneObject().setActive(false);
    late.sceneObject().setActive(true);
    engine.step();
    EXPECT_EQ(late.lateUpdates, 4);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "R:update"), 5);
}

}  // namespace
}  // namespace engine
