/*
 * Steps small scenes and compares the contact events that components hear with the exact lines
 * expected. Journals attached to chosen objects write to one shared list, so the order between
 * objects is checked as well as the events themselves. An object without a journal still takes
 * part in contacts but leaves no lines of its own. The tests cover the course from enter through
 * stay to exit, colliders carried by a parent's body, the layer matrix, and objects changed or
 * destroyed between steps or during dispatch.
 */
#include "engine/physics/physics.h"
#include "tests/engine/physics/components/physics_scene_fixture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::ContactJournal;
using testing::PhysicsSceneTest;

class ContactTest : public PhysicsSceneTest {
protected:
    // Makes an object's contacts visible to the test. The journal keeps a pointer to the fixture's
    // list, so lines from several objects land there in the order they were told.
    ContactJournal& journal(SceneObject& object) {
        auto& j = object.addComponent<ContactJournal>();
        j.lines = &lines;
        return j;
    }

    // Counts exact matches, so a collision line must include its normal, as in
    // "Ball:collisionEnter:Floor ny=1".
    int countOf(const std::string& line) const { return int(std::count(lines.begin(), lines.end(), line)); }

    std::vector<std::string> lines;
};

TEST_F(ContactTest, CollisionEnterOnceWithItsNormalStayEveryStepExitOnce) {
    journal(floor());
    // Its underside starts 0.1 above the floor, which leaves a short fall before the first
    // contact.
    SceneObject& sphere = ball("Ball", {0.0f, 0.6f, 0.0f});
    journal(sphere);
    int touchingSteps = 0;
    for (int step = 0; step < 30; ++step) {
        lines.clear();
        steps(1);
        // Skips empty steps only until the first touch. A later step without events goes on to the
        // stay check and fails there, so a contact that flickers is caught.
        if (lines.empty() && touchingSteps == 0) continue;  // still falling
        // Both sides, in object order, each told the normal toward itself.
        if (touchingSteps++ == 0) {
            EXPECT_THAT(lines, ElementsAre("Floor:collisionEnter:Ball ny=-1", "Ball:collisionEnter:Floor ny=1"));
        } else {
            EXPECT_THAT(lines, ElementsAre("Floor:collisionStay:Ball ny=-1", "Ball:collisionStay:Floor ny=1"));
        }
    }
    EXPECT_GE(touchingSteps, 20);

    lines.clear();
    sphere.transform().setPosition({0.0f, 5.0f, 0.0f});  // lifted clear by code
    steps(1);
    EXPECT_THAT(lines, ElementsAre("Floor:collisionExit:Ball", "Ball:collisionExit:Floor"));
    lines.clear();
    // Five steps are far too few to fall back from y = 5, so silence here means the exit is not
    // repeated.
    steps(5);
    EXPECT_TRUE(lines.empty());
}

TEST_F(ContactTest, KinematicBodyEnteringATriggerRaisesTriggerEventsOnBothSides) {
    SceneObject& zone = box("Zone", {3.0f, 0.0f, 0.0f}, Vector3(1.0f), 11);
    zone.getComponent<Collider>()->setTrigger(true);
    journal(zone);
    SceneObject& mover = ball("Mover", {0.0f, 0.0f, 0.0f}, true);
    journal(mover);
    // The ball moves 0.1 a step from x = 0 to 6. The zone spans 2.5 to 3.5 and the radius is 0.5,
    // so they overlap from about x = 2 to 4, some twenty steps, and the ball is well clear at the
    // end.
    for (int i = 1; i <= 60; ++i) {
        mover.transform().setPosition({0.1f * float(i), 0.0f, 0.0f});
        steps(1);
    }
    EXPECT_EQ(countOf("Mover:triggerEnter:Zone"), 1);
    EXPECT_EQ(countOf("Zone:triggerEnter:Mover"), 1);
    EXPECT_EQ(countOf("Mover:triggerExit:Zone"), 1);
    EXPECT_GT(countOf("Mover:triggerStay:Zone"), 5);
    // Static geometry next to a trigger says nothing: neither side has a body.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("collision") != l.npos; }),
              0);
}

TEST_F(ContactTest, ColliderOnAChildReportsToItsObjectAndToTheBodysObject) {
    SceneObject& zone = box("Zone", {0.0f, 0.0f, 0.0f}, Vector3(2.0f), 11);
    zone.getComponent<Collider>()->setTrigger(true);
    SceneObject& carrier = scenes.createObject("Carrier");
    carrier.transform().setPosition({0.0f, 5.0f, 0.0f});
    carrier.addComponent<RigidBody>().setKinematic(true);
    SceneObject& hull = scenes.createObject("Hull", &carrier.transform());
    hull.addComponent<SphereCollider>();
    journal(carrier);
    journal(hull);
    // The child's collider finds the body on its parent as soon as it is added, before any step.
    ASSERT_EQ(hull.getComponent<Collider>()->attachedRigidbody(), carrier.getComponent<RigidBody>());
    carrier.transform().setPosition({0.0f, 0.0f, 0.0f});
    steps(1);
    // One overlap is told twice: first to the object that has the collider, then to the one that
    // has the body.
    EXPECT_THAT(lines, ElementsAre("Hull:triggerEnter:Zone", "Carrier:triggerEnter:Zone"));
}

TEST_F(ContactTest, ASphereOnTheBodyAndABoxOnAChildMoveAsOneAndTheBoxsHitsReachBothObjects) {
    physics.setGravity(Vector3(0.0f));
    box("Wall", {5.5f, 0.0f, 0.0f}, {1.0f, 4.0f, 4.0f}, cWall);  // its face at x = 5
    SceneObject& carrier = ball("Carrier", {0.0f, 0.0f, 0.0f});
    SceneObject& arm = scenes.createObject("Arm", &carrier.transform());
    arm.setLayer(cPlayer);
    arm.transform().setLocalPosition({1.5f, 0.0f, 0.0f});
    arm.addComponent<BoxCollider>().setSize({1.0f, 0.4f, 0.4f});  // reaches x = 2 from the body
    RigidBody& body = *carrier.getComponent<RigidBody>();
    ASSERT_EQ(arm.getComponent<Collider>()->attachedRigidbody(), &body);
    journal(carrier);
    journal(arm);
    body.setVelocity({2.0f, 0.0f, 0.0f});
    // Speed 2 for fifty steps of 0.02 s moves the body to x = 2 and the arm, 1.5 ahead, to 3.5.
    // The box then ends at x = 4, still 1 short of the wall, so no contact may have been reported.
    steps(50);

    // Queries find the box where the body carried it.
    EXPECT_NEAR(arm.transform().position().x, 3.5f, 1e-3f);
    const auto hit = Physics::raycast({3.5f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object(), &arm);
    // Half of the box's height of 0.4.
    EXPECT_NEAR(hit->point.y, 0.2f, 1e-3f);
    EXPECT_TRUE(lines.empty());

    float farthest = 0.0f;
    for (int i = 0; i < 50; ++i) {
        steps(1);
        farthest = std::max(farthest, carrier.transform().position().x);
    }

    // The arm stopped the body well before its sphere could reach the wall.
    EXPECT_NEAR(farthest, 3.0f, 0.05f);
    // The body bounces back, so the arm's hit acts on the body as a whole.
    EXPECT_LT(body.velocity().x, 0.0f);
    EXPECT_EQ(countOf("Arm:collisionEnter:Wall ny=0"), 1);
    EXPECT_EQ(countOf("Carrier:collisionEnter:Wall ny=0"), 1);
    EXPECT_EQ(lines.front(), "Arm:collisionEnter:Wall ny=0");  // its own object first, then the body's
}

TEST_F(ContactTest, AColliderMovedOnItsBodyByCodeMovesThereAndItsContactsGoOn) {
    SceneObject& zone = box("Zone", {0.0f, 0.0f, 0.0f}, Vector3(4.0f), 11);
    zone.getComponent<Collider>()->setTrigger(true);
    SceneObject& carrier = scenes.createObject("Carrier");
    carrier.addComponent<RigidBody>().setKinematic(true);
    carrier.addComponent<SphereCollider>();
    SceneObject& arm = scenes.createObject("Arm", &carrier.transform());
    arm.addComponent<BoxCollider>().setSize(Vector3(0.4f));
    journal(arm);
    // The arm moves from 0 to 0.9 inside a zone that reaches to 2. The first step gives the enter
    // and the other nine a stay each; a collider rebuilt on each move would give exits and new
    // enters instead.
    for (int i = 0; i < 10; ++i) {
        arm.transform().setLocalPosition({0.1f * float(i), 0.0f, 0.0f});
        steps(1);
    }
    EXPECT_EQ(countOf("Arm:triggerEnter:Zone"), 1);
    EXPECT_EQ(countOf("Arm:triggerStay:Zone"), 9);
    EXPECT_EQ(countOf("Arm:triggerExit:Zone"), 0);

    // Height of the first layer 0 collider under the given z. The zone on layer 11 is masked out,
    // and -1 for a miss matches none of the heights expected.
    auto topAt = [](float z) {
        const auto hit = Physics::raycast({0.0f, 5.0f, z}, {0.0f, -1.0f, 0.0f}, 10.0f, layerBit(0));
        return hit ? hit->point.y : -1.0f;
    };
    arm.transform().setLocalPosition({0.0f, 0.0f, 6.0f});
    // Asked before the step, so the move must already show in queries, while the exit event waits
    // for the step below.
    EXPECT_NEAR(topAt(6.0f), 0.2f, 1e-3f);
    steps(1);
    EXPECT_EQ(countOf("Arm:triggerExit:Zone"), 1);
    // Doubling the scale doubles the half height, from 0.2 to 0.4.
    arm.transform().setLocalScale(2.0f);
    EXPECT_NEAR(topAt(6.0f), 0.4f, 1e-3f);

    // Taken out from under the body, it stays where it is, static.
    arm.transform().setParent(nullptr);
    // Had the arm still followed the body, it would now be at z = 3 and the ray at z = 6 would
    // miss it.
    carrier.transform().setPosition({0.0f, 0.0f, -3.0f});
    EXPECT_NEAR(topAt(6.0f), 0.4f, 1e-3f);
    EXPECT_EQ(arm.getComponent<Collider>()->attachedRigidbody(), nullptr);
}

TEST_F(ContactTest, ATriggerOnABodyFollowsItAndPushesNothing) {
    journal(floor());
    SceneObject& sphere = ball("Ball", {0.0f, 2.0f, 0.0f});
    SceneObject& sense = scenes.createObject("Sense", &sphere.transform());
    sense.setLayer(cPlayer);
    auto& reach = sense.addComponent<SphereCollider>();
    // Twice the radius of the ball's solid sphere, so a trigger that pushed would hold the ball up
    // at y = 1 instead of 0.5.
    reach.setRadius(1.0f);
    reach.setTrigger(true);
    journal(sense);
    steps(100);

    EXPECT_NEAR(sphere.transform().position().y, 0.5f, 0.02f);  // it rests on its solid sphere
    EXPECT_EQ(countOf("Sense:triggerEnter:Floor"), 1);
    EXPECT_EQ(countOf("Floor:triggerEnter:Sense"), 1);
    EXPECT_EQ(countOf("Ball:collisionEnter:Floor ny=1"), 0);  // not journalled: only Sense and Floor are
    EXPECT_EQ(countOf("Floor:collisionEnter:Ball ny=-1"), 1);
}

TEST_F(ContactTest, TheLayerMatrixDecidesWhichLayersCollide) {
    physics.ignoreLayerCollision(cPlayer, 12);
    floor(12);
    SceneObject& sphere = ball("Ball", {0.0f, 1.0f, 0.0f});
    journal(sphere);
    // Fifty steps are one second of falling, enough to pass well below the floor if nothing stops
    // the ball.
    steps(50);
    EXPECT_LT(sphere.transform().position().y, -1.0f);  // fell through the aiming plane
    EXPECT_TRUE(lines.empty());

    physics.ignoreLayerCollision(cPlayer, 12, false);
    sphere.transform().setPosition({0.0f, 0.6f, 0.0f});
    // Lets the short drop start from rest, without the speed gained in the long fall.
    sphere.getComponent<RigidBody>()->stopMotion();
    steps(10);
    EXPECT_NEAR(sphere.transform().position().y, 0.5f, 0.02f);
    EXPECT_EQ(countOf("Ball:collisionEnter:Floor ny=1"), 1);
}

TEST_F(ContactTest, ATriggerToggledAtRunTimeLetsTheBallThrough) {
    SceneObject& water = floor();
    journal(water);
    SceneObject& sphere = ball("Ball", {0.0f, 0.5f, 0.0f});
    steps(5);
    lines.clear();
    water.getComponent<Collider>()->setTrigger(true);
    steps(1);
    // Both changes arrive in the same step, with the trigger's enter ahead of the collision's
    // exit. Just the floor has a journal, so the ball's side does not appear.
    EXPECT_THAT(lines, ElementsAre("Floor:triggerEnter:Ball", "Floor:collisionExit:Ball"));
    steps(60);
    EXPECT_LT(sphere.transform().position().y, -1.5f);
}

// Destroys or disables whatever it touches, from inside the contact dispatch.
class Crusher : public Component {
public:
    bool destroy = true;

protected:
    // Acts while the step's contacts are still being handed out, so the dispatch must check each
    // collider again before it tells the next listener.
    void onCollisionEnter(const Collision& c) override {
        if (destroy) {
            sceneObject().manager().destroy(*c.object);
        } else {
            c.collider->setEnabled(false);
        }
    }
};

TEST_F(ContactTest, ADisabledOrDestroyedColliderGetsNoContactsFromThatMomentOn) {
    for (bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroyed" : "disabled");
        lines.clear();
        SceneObject& ground = floor();
        ground.addComponent<Crusher>().destroy = destroy;
        // Placed exactly at rest height, so it touches the floor without a fall first.
        SceneObject& sphere = ball("Ball", {0.0f, 0.5f, 0.0f});
        journal(sphere);
        steps(10);
        // The floor (the lower object id) is told first, so the ball hears nothing.
        EXPECT_TRUE(lines.empty());
        EXPECT_EQ(countOf("Ball:collisionStay:Floor ny=1"), 0);
        if (destroy) {
            // The reference to the ball must not be used in this case, as the object it names is
            // gone; the lookup by name takes its place.
            EXPECT_EQ(scenes.findObject("Ball"), nullptr);
        } else {
            EXPECT_FALSE(sphere.getComponent<Collider>()->enabled());
            EXPECT_LT(sphere.transform().position().y, 0.4f);  // falling through
        }
        scenes.destroy(ground);
        // Clears the disabled ball, so that a later round or lookup does not meet an old object of
        // the same name.
        if (!destroy) scenes.destroy(sphere);
        steps(1);
    }
}

TEST_F(ContactTest, ObjectsDestroyedBetweenStepsTakeNoPartInTheNextOne) {
    SceneObject& zone = box("Zone", Vector3(0.0f), Vector3(2.0f), 11);
    zone.getComponent<Collider>()->setTrigger(true);
    journal(zone);
    SceneObject& mover = ball("Mover", {0.0f, 5.0f, 0.0f}, true);
    // Puts the ball inside the zone and destroys it before a step runs, so the pending move must
    // not raise an enter for an object that is already gone.
    mover.transform().setPosition(Vector3(0.0f));
    scenes.destroy(mover);
    steps(1);
    EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace engine
