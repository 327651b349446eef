/*
 * Checks four small stage components by building a few objects in a toy scene, adding the
 * component and reading back what changed. AttachToGrandparent, EventProgressReceptor and
 * StockDefaultPosition are checked around their first frame, so what is set up before step() is
 * what they see; ActivateEntity acts inside play() itself. The event progress lives in the
 * SequenceData singleton, which outlasts a single host, so the receptor test sets it anew for each
 * case.
 */
#include "engine/physics/rigid_body.h"
#include "engine/scene/transform.h"
#include "stage/activate_entity.h"
#include "stage/attach_to_grandparent.h"
#include "stage/event_progress_receptor.h"
#include "stage/sequence_data.h"
#include "stage/stock_default_position.h"
#include "tests/toys/toy_scene.h"
#include "ui/ui_controller.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

class SmallComponentsTest : public testing::ToySceneTest {
protected:
    engine::SceneObject& object(const std::string& name, engine::Transform* parent = nullptr) {
        return scenes.createObject(name, parent);
    }
};

TEST_F(SmallComponentsTest, ActivateEntitySwitchesItsTargetOnEitherWayAndNeverRuns) {
    engine::SceneObject& target = object("Target");
    for (bool reverse : {false, true}) {
        SCOPED_TRACE(reverse);
        // Switched off again in each pass: the first pass leaves the target on, and the reverse
        // play would then prove nothing.
        target.setActive(false);
        ActivateEntity& entity = object("Switch").addComponent<ActivateEntity>();
        entity.TargetObject = &target;
        entity.play(reverse);
        EXPECT_TRUE(target.activeSelf());
        EXPECT_FALSE(entity.isAvailable());
        step(3);
        EXPECT_EQ(entity.getTime(), 0.0f);  // not even a reverse play moves the clock
        // Neither call may undo the switch: play() turned the target on, and it must still be on
        // after both.
        entity.reset(false);
        entity.done(true);
        EXPECT_TRUE(target.activeSelf());
    }
}

TEST_F(SmallComponentsTest, ActivateEntityWithoutATargetWarnsAndPlaysNothing) {
    // TargetObject stays unset. The warning has to name the object that holds the component, here
    // Switch, so that it can be found in a scene.
    ActivateEntity& entity = object("Switch").addComponent<ActivateEntity>();
    entity.play(false);
    EXPECT_TRUE(log.contains("[ActivateEntity] Switch has no target to switch on"));
}

TEST_F(SmallComponentsTest, TheReceptorPlaysItsControllersFromItsThreshold) {
    struct Case {
        int threshold;
        int progress;
        bool plays;
    };
    // The threshold is inclusive: 3 at 2 stays still, 3 at 3 plays. With 0 at 0, no progress at
    // all is needed.
    for (const Case& c : {Case{3, 2, false}, Case{3, 3, true}, Case{3, 5, true}, Case{0, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.threshold) + " at " + std::to_string(c.progress));
        SequenceData::GetInstance().setEventProgress(c.progress);
        engine::SceneObject& host = object("Decoration");
        UIController& first = host.addComponent<UIController>();
        UIController& second = host.addComponent<UIController>();
        // Set after the component is added, so the receptor must not read its threshold before the
        // first step. The two controllers show that it drives more than the first one it finds.
        host.addComponent<EventProgressReceptor>().ProgressToDrive = c.threshold;
        step();
        EXPECT_EQ(first.isPlaying(), c.plays);
        EXPECT_EQ(second.isPlaying(), c.plays);
        // Gone before the next case, so that this receptor does not meet the next progress value.
        scenes.destroy(host);
    }
}

TEST_F(SmallComponentsTest, AttachToGrandparentMovesUpOneLevelKeepingItsPlacementOnlyWhenThereIsOne) {
    engine::SceneObject& top = object("Top");
    top.transform().setPosition(engine::Vector3(1.0f, 0.0f, 0.0f));
    engine::SceneObject& middle = object("Middle", &top.transform());
    middle.transform().setLocalPosition(engine::Vector3(0.0f, 2.0f, 0.0f));
    middle.transform().setLocalScale(2.0f);
    engine::SceneObject& moved = object("Moved", &middle.transform());
    // Its world place is (1, 0, 0) + (0, 2, 0) + 2 x (0, 0, 1) = (1, 2, 2). Directly under Top,
    // the local position has to become (0, 2, 2) and the local scale 2 for it to look the same.
    moved.transform().setLocalPosition(engine::Vector3(0.0f, 0.0f, 1.0f));
    engine::SceneObject& underTop = object("UnderTop", &top.transform());
    // Top has no parent and UnderTop no grandparent, so both must stay where they are; only Moved
    // has a level to climb.
    for (engine::SceneObject* o : {&top, &underTop, &moved}) o->addComponent<AttachToGrandparent>();
    const engine::Vector3 placed = moved.transform().position();

    step();
    EXPECT_EQ(moved.transform().parent(), &top.transform());
    EXPECT_EQ(moved.transform().position(), placed);
    EXPECT_EQ(moved.transform().lossyScale(), engine::Vector3(2.0f));
    EXPECT_EQ(underTop.transform().parent(), &top.transform());
    EXPECT_EQ(top.transform().parent(), nullptr);
}

TEST_F(SmallComponentsTest, RestartPutsTheObjectBackAtRestOnceItsFirstFrameHasRun) {
    engine::SceneObject& crate = object("Crate");
    crate.transform().setPosition(engine::Vector3(0.0f, 0.0f, 20.0f));
    StockDefaultPosition& stock = crate.addComponent<StockDefaultPosition>();
    stock.Restart();  // before the first frame: nothing remembered
    // Tells when the position is taken: 20 would mean on adding or in the early Restart, 30 means
    // on the first frame.
    crate.transform().setPosition(engine::Vector3(0.0f, 0.0f, 30.0f));
    step();
    engine::RigidBody& body = crate.addComponent<engine::RigidBody>();
    crate.transform().setPosition(engine::Vector3(5.0f, 5.0f, 30.0f));
    // Restart puts back the position only, so this turn of 40 degrees is expected to survive it.
    crate.transform().setRotation(engine::angleAxis(40.0f, engine::Vector3(0.0f, 1.0f, 0.0f)));
    body.setVelocity(engine::Vector3(1.0f, 2.0f, 3.0f));

    // A second Restart must change nothing further: it keeps to the remembered place and does not
    // start looking for the body.
    for (int i = 0; i < 2; ++i) {
        stock.Restart();
        EXPECT_EQ(crate.transform().position(), engine::Vector3(0.0f, 0.0f, 30.0f));
        EXPECT_NEAR(engine::angleBetween(crate.transform().rotation(),
                                         engine::angleAxis(40.0f, engine::Vector3(0.0f, 1.0f, 0.0f))),
                    0.0f, 1e-3f);
        EXPECT_EQ(body.velocity(), engine::Vector3(1.0f, 2.0f, 3.0f));  // found on the first frame: none then
    }
}

TEST_F(SmallComponentsTest, RestartStopsTheBodyFoundOnTheFirstFrame) {
    engine::SceneObject& crate = object("Crate");
    crate.transform().setPosition(engine::Vector3(0.0f, 0.0f, 20.0f));
    // Unlike in the test above, the body is there before step(), so Restart clears both its linear
    // and its angular velocity.
    engine::RigidBody& body = crate.addComponent<engine::RigidBody>();
    StockDefaultPosition& stock = crate.addComponent<StockDefaultPosition>();
    step();
    body.setVelocity(engine::Vector3(1.0f, 2.0f, 3.0f));
    body.setAngularVelocity(engine::Vector3(0.0f, 4.0f, 0.0f));
    stock.Restart();
    EXPECT_EQ(crate.transform().position(), engine::Vector3(0.0f, 0.0f, 20.0f));
    EXPECT_EQ(body.velocity(), engine::Vector3(0.0f));
    EXPECT_EQ(body.angularVelocity(), engine::Vector3(0.0f));
}

}  // namespace
}  // namespace tw
