/*
 * Pins down when component hooks run: inside addComponent, setActive and setParent, during a
 * step's passes, or at the end of the frame for destroyed and removed things. Most tests add a
 * HookRecorder, change some state, step the engine and compare the journal with an exact list of
 * lines. The journal is open from the start of each test, so a test that skips clearing it also
 * sees the awake and onEnable lines of its set-up. Small local components cover what a recorder
 * can't, such as spawning, throwing or counting contacts.
 */
#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "tests/engine/scene/hook_recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::HookRecorder;
using testing::RecordInto;

class LifecycleTest : public ::testing::Test {
protected:
    Engine engine;
    SceneManager& scenes = engine.scenes();
    std::vector<std::string> journal;
    // Last in the list, so destroyed first: the shared journal pointer is cleared before the
    // vector goes, and before the engine is torn down, so a hook run that late would write
    // nowhere.
    RecordInto recording{journal};
};

TEST_F(LifecycleTest, AwakeAndOnEnableRunInsideAddComponentOnAnActiveObject) {
    SceneObject& a = scenes.createObject("A");
    a.addComponent<HookRecorder>();
    EXPECT_THAT(journal, ElementsAre("A:awake", "A:onEnable"));
}

TEST_F(LifecycleTest, AwakeWaitsForTheFirstActivationThenEnableFollowsEveryToggle) {
    SceneObject& parent = scenes.createObject("P");
    SceneObject& child = scenes.createObject("C", &parent.transform());
    parent.setActive(false);
    child.addComponent<HookRecorder>();
    EXPECT_TRUE(journal.empty());

    // Turning the parent on gives awake and onEnable, and turning it off gives onDisable. With the
    // child's own flag off, the parent's next turn-on gives nothing; the child's own then gives
    // onEnable, with no second awake.
    parent.setActive(true);
    parent.setActive(false);
    child.setActive(false);
    parent.setActive(true);  // child still off by its own flag
    child.setActive(true);
    EXPECT_THAT(journal, ElementsAre("C:awake", "C:onEnable", "C:onDisable", "C:onEnable"));
}

TEST_F(LifecycleTest, DisabledComponentIsAwakeButGetsNoEnableStartOrUpdateUntilEnabled) {
    SceneObject& a = scenes.createObject("A");
    // Off while the recorder is added, so it can be disabled before its awake. On an active object
    // onEnable would already have run inside addComponent.
    a.setActive(false);
    auto& recorder = a.addComponent<HookRecorder>();
    recorder.setEnabled(false);
    a.setActive(true);
    engine.step();
    EXPECT_THAT(journal, ElementsAre("A:awake"));

    recorder.setEnabled(true);
    engine.step();  // the first fixed step falls in this frame
    EXPECT_THAT(journal,
                ElementsAre("A:awake", "A:onEnable", "A:start", "A:fixedUpdate", "A:update", "A:lateUpdate"));
}

TEST_F(LifecycleTest, StartPrecedesTheFirstFixedUpdateAndUpdate) {
    // A longer frame, so that fixed steps fall in the very first one. It shows start running once,
    // ahead of both fixed steps and not just ahead of update.
    engine.clock().setFrameTime(0.05);  // two fixed steps in the first frame
    scenes.createObject("A").addComponent<HookRecorder>();
    journal.clear();
    engine.step();
    EXPECT_THAT(journal, ElementsAre("A:start", "A:fixedUpdate", "A:fixedUpdate", "A:update", "A:lateUpdate"));
}

class Early : public HookRecorder {
public:
    // Below the order of a plain HookRecorder, so it goes first in each pass although the test
    // creates it second.
    int executionOrder() const override { return -100; }
};

TEST_F(LifecycleTest, PassesRunByExecutionOrderThenCreationOrder) {
    scenes.createObject("First").addComponent<HookRecorder>();
    scenes.createObject("Early").addComponent<Early>();
    scenes.createObject("Second").addComponent<HookRecorder>();
    // Uses up the starts, so that the journal of the next step holds just the three update passes.
    engine.step();
    journal.clear();
    engine.step();  // with the first fixed step
    EXPECT_THAT(journal, ElementsAre("Early:fixedUpdate", "First:fixedUpdate", "Second:fixedUpdate", "Early:update",
                                     "First:update", "Second:update", "Early:lateUpdate", "First:lateUpdate",
                                     "Second:lateUpdate"));
}

class Spawner : public Component {
protected:
    void update() override {
        // Spawns once, although the test steps twice; a second object of the same name would add
        // its awake and onEnable to the next frame's lines.
        if (mSpawned) return;
        mSpawned = true;
        sceneObject().manager().createObject("Spawned").addComponent<HookRecorder>();
    }
    bool mSpawned = false;
};

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateFirstUpdatesNextFrame) {
    scenes.createObject("Spawner").addComponent<Spawner>();
    engine.step();
    // Both hooks ran inside addComponent, in the middle of the update pass. The new recorder gets
    // neither update nor lateUpdate in that frame, and its start waits for the next one.
    EXPECT_THAT(journal, ElementsAre("Spawned:awake", "Spawned:onEnable"));
    journal.clear();
    engine.step();  // with the first fixed step
    EXPECT_THAT(journal, ElementsAre("Spawned:start", "Spawned:fixedUpdate", "Spawned:update", "Spawned:lateUpdate"));
}

TEST_F(LifecycleTest, DestroyedObjectLeavesLookupsAtOnceAndGetsItsLastHooksAtFrameEnd) {
    SceneObject& root = scenes.createObject("Root");
    SceneObject& star = scenes.createObject("Star", &root.transform());
    star.setTag("Goal");
    star.addComponent<HookRecorder>();
    // Taken while the object lives, to show that existing references read as empty as soon as
    // destroy returns, before the frame end where the last hooks run.
    Ref<SceneObject> ref(&star);
    Ref<HookRecorder> componentRef(star.getComponent<HookRecorder>());
    engine.step();
    journal.clear();

    scenes.destroy(star);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(scenes.findObject("Star"), nullptr);
    EXPECT_EQ(scenes.findObject("Root/Star"), nullptr);
    EXPECT_TRUE(scenes.findObjectsWithTag("Goal").empty());
    EXPECT_EQ(root.transform().find("Star"), nullptr);
    // Asks for inactive objects too, so an empty answer means the destroyed object is left out as
    // such and not as a switched-off one.
    EXPECT_TRUE(root.getComponentsInChildren<HookRecorder>(true).empty());

    // This step still runs its passes, but the destroyed star gets no update from them, just its
    // two closing hooks.
    engine.step();
    EXPECT_THAT(journal, ElementsAre("Star:onDisable", "Star:onDestroy"));
}

class SelfDestroyer : public HookRecorder {
protected:
    void update() override {
        HookRecorder::update();
        // Called from inside the object's own hook. The object stays in place until the frame
        // ends, which is why onDisable and onDestroy can still be recorded after update, while
        // lateUpdate is skipped.
        sceneObject().manager().destroy(sceneObject());
    }
};

TEST_F(LifecycleTest, ObjectDestroyedDuringUpdateGetsNoFurtherHooksThatFrame) {
    scenes.createObject("Doomed").addComponent<SelfDestroyer>();
    engine.step();
    EXPECT_THAT(journal, ElementsAre("Doomed:awake", "Doomed:onEnable", "Doomed:start", "Doomed:update",
                                     "Doomed:onDisable", "Doomed:onDestroy"));
}

TEST_F(LifecycleTest, RemovedComponentIsGoneAtOnceAndFinishedAtFrameEnd) {
    SceneObject& a = scenes.createObject("A");
    auto& recorder = a.addComponent<HookRecorder>();
    journal.clear();
    // Look-ups lose the component inside this call, but its onDisable and onDestroy wait for the
    // end of the next step, so the journal is still empty just after.
    a.removeComponent(recorder);
    EXPECT_EQ(a.getComponent<HookRecorder>(), nullptr);
    EXPECT_TRUE(journal.empty());
    engine.step();
    EXPECT_THAT(journal, ElementsAre("A:onDisable", "A:onDestroy"));
}

class Base : public Component {};
class Derived : public Base {};

TEST_F(LifecycleTest, ComponentQueriesCountSubclassesAndKeepOrder) {
    SceneObject& root = scenes.createObject("Root");
    // Held as Base so the pointers compare directly. The Derived one was added first, so a query
    // for Base must return it rather than the exact match added second.
    Base& first = root.addComponent<Derived>();
    Base& second = root.addComponent<Base>();
    SceneObject& hidden = scenes.createObject("Hidden", &root.transform());
    Base& inHidden = hidden.addComponent<Base>();
    SceneObject& shown = scenes.createObject("Shown", &root.transform());
    Base& inShown = shown.addComponent<Base>();
    hidden.setActive(false);

    EXPECT_EQ(root.getComponent<Base>(), &first);
    EXPECT_EQ(root.getComponent<Derived>(), &first);
    EXPECT_THAT(root.getComponents<Base>(), ElementsAre(&first, &second));
    EXPECT_THAT(root.getComponentsInChildren<Base>(true), ElementsAre(&first, &second, &inHidden, &inShown));
    EXPECT_THAT(root.getComponentsInChildren<Base>(false), ElementsAre(&first, &second, &inShown));
}

class Thrower : public Component {
protected:
    void update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, HookThatThrowsIsLoggedWithItsClassAndTheFrameGoesOn) {
    LogCapture log;
    scenes.createObject("T").addComponent<Thrower>();
    // Created after the thrower, so the update walk reaches it after the exception. Its lateUpdate
    // line shows that the later pass ran as well.
    scenes.createObject("R").addComponent<HookRecorder>();
    engine.step();
    EXPECT_TRUE(log.contains("[Thrower] update threw: boom"));
    EXPECT_THAT(journal, ::testing::Contains("R:lateUpdate"));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDeactivates) {
    SceneObject& off = scenes.createObject("Off");
    off.setActive(false);
    SceneObject& a = scenes.createObject("A");
    a.addComponent<HookRecorder>();
    // The object's own flag is untouched; the inactive parent alone makes it inactive, and
    // onDisable runs inside this call, without a step.
    a.transform().setParent(&off.transform());
    EXPECT_FALSE(a.activeInHierarchy());
    EXPECT_THAT(journal, ElementsAre("A:awake", "A:onEnable", "A:onDisable"));
}

TEST_F(LifecycleTest, LayerOutsideRangeIsRefused) {
    LogCapture log;
    SceneObject& a = scenes.createObject("A");
    a.setLayer(15);
    // One past the highest layer, 31. The call is logged and leaves the earlier value, 15, in
    // place.
    a.setLayer(32);
    EXPECT_EQ(a.layer(), 15);
    EXPECT_TRUE(log.contains("[SceneObject] layer 32"));
}

class Bumper : public Component {
public:
    std::vector<int> counts;

protected:
    void onCollisionEnter(const Collision& c) override { counts.push_back(c.contactCount()); }
};

TEST_F(LifecycleTest, ContactsReachEnabledComponentsOfLiveActiveObjectsOnly) {
    SceneObject& a = scenes.createObject("A");
    auto& on = a.addComponent<Bumper>();
    auto& off = a.addComponent<Bumper>();
    off.setEnabled(false);
    // Two points, so each contact that gets through adds a 2 to counts. The expected list holds a
    // single 2: one delivery out of three sends.
    const ContactPoint points[2] = {};
    const Collision collision{.contacts = points};
    scenes.sendCollisionEnter(a, collision);
    a.setActive(false);
    scenes.sendCollisionEnter(a, collision);
    // Switched on again so that the last send is dropped because the object is destroyed, not
    // because it is inactive.
    a.setActive(true);
    scenes.destroy(a);
    scenes.sendCollisionEnter(a, collision);
    EXPECT_EQ(on.counts, std::vector<int>{2});
    EXPECT_TRUE(off.counts.empty());
}

}  // namespace
}  // namespace engine
