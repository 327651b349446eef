/*
 * Checks a cannon that draws the ball onto its mouth in a hop, opens a hatch, zooms the camera in
 * and shoots 0.4 s later. The fixture places a cannon with a given yaw and turret pitch; a test
 * then sets the ball near the mouth and calls fire(), which steps until the shot is in the world.
 * Hop height, delay, launch pose, velocity and spin are compared with values worked out from the
 * two rotations. The camera, hatch and fire effect are compared before and after the shot.
 */
#include "toys/toy_cannon.h"

#include "ball/rumblet_cam.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/transform.h"
#include "tests/toys/launch_watch.h"
#include "ui/ui_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace tw {
namespace {

using engine::Vector3;
using testing::expectNear;

class ToyCannonTest : public testing::ToyLaunchTest {
protected:
    ToyCannonTest() : ToyLaunchTest(true) {}

    ToyCannon& cannon(Vector3 at, float yaw, float turretPitch) {
        ToyCannon& made = placeWith<ToyCannon>("Cannon", at, [&](engine::SceneObject& root) {
            // Yaw sits on the root and pitch on the turret below it, so the turret's world
            // rotation is yaw times pitch. A negative pitch raises the barrel.
            root.transform().setLocalRotation(engine::euler(0.0f, yaw, 0.0f));
            root.transform().find("Turret")->setLocalRotation(engine::euler(turretPitch, 0.0f, 0.0f));
        });
        step();
        return made;
    }
    UIController& hatch(ToyCannon& c) {
        return *c.transform().find("Turret/Hatch")->sceneObject().getComponent<UIController>();
    }
    engine::SceneObject& fireEffect(ToyCannon& c) { return c.transform().find("Turret/FireEffect")->sceneObject(); }
    RumbletCam& camera() { return *ball->getCamera(); }

    // Steps until the launch has been taken by the world, noting the arrival.
    void fire() {
        for (int i = 0; i < 120 && !(watch.launch && probe.positions.size() > watch.launch->step + 1); ++i) {
            step();
            // Reading a sound count uses it up, so the hatch is asked about just until it is first
            // heard. The arrival is therefore known to within a frame, and a value set before the
            // call is kept.
            if (!arrival && played("CannonHatch") == 1) arrival = engine::Time::time();
        }
    }

    std::optional<float> arrival;
};

TEST_F(ToyCannonTest, TheBallHopsOntoTheMouthAndLeavesTheMuzzleAlongCannonTimesTurretRotation) {
    struct Case {
        float power, jump, yaw, pitch;
    };
    for (const Case& c : {Case{20.0f, 0.8f, 0.0f, 0.0f}, Case{12.0f, 0.0f, 0.0f, -30.0f},
                          Case{30.0f, 1.5f, 90.0f, 0.0f}, Case{20.0f, 0.8f, 90.0f, -45.0f}}) {
        SCOPED_TRACE(::testing::Message()
                     << "Power " << c.power << " Jump " << c.jump << " yaw " << c.yaw << " pitch " << c.pitch);
        const Vector3 at(0.0f, 0.0f, 10.0f);
        ToyCannon& gun = cannon(at, c.yaw, c.pitch);
        gun.Power = c.power;
        gun.Jump = c.jump;
        camera().setCameraZoom(0.5f);
        watch = testing::LaunchWatch(&probe);
        arrival.reset();
        // The launch step is an index into these samples, so they start over together with the
        // watch; otherwise the slice below would take in the previous case.
        probe.positions.clear();
        sounds();
        // Level with the mouth, so the hop's height above its line is its y above the mouth.
        ball->setPos(at + Vector3(0.0f, 1.0f, -0.9f));
        fire();
        ASSERT_TRUE(watch.launch);

        // Cut off at the launch, since a ball shot from a raised turret climbs above the hop and
        // the maximum would then be the flight's.
        std::vector<Vector3> hop(probe.positions.begin(), probe.positions.begin() + long(watch.launch->step));
        const float peak = std::max_element(hop.begin(), hop.end(), [](Vector3 a, Vector3 b) { return a.y < b.y; })->y;
        EXPECT_NEAR(peak - (at.y + 1.0f), c.jump, 1e-3f);
        ASSERT_TRUE(arrival);
        EXPECT_NEAR(watch.launch->time - *arrival, 0.4f, 1.0f / 60.0f);

        const engine::Quaternion cannonRotation = engine::euler(0.0f, c.yaw, 0.0f);
        const engine::Quaternion turretWorld = cannonRotation * engine::euler(c.pitch, 0.0f, 0.0f);
        // The muzzle lies at (0, 0.2, 0.8) in the turret's axes, from a pivot 0.906 above the
        // cannon. Level and unturned, that is (0, 1.106, 10.8) in the world.
        expectNear(watch.launch->position,
                   at + Vector3(0.0f, 0.906f, 0.0f) + engine::rotate(turretWorld, Vector3(0.0f, 0.2f, 0.8f)));
        // turretWorld already holds the yaw, so this product applies it twice: with Power 30, yaw
        // 90 and pitch 0 the expected velocity is (0, 0, -30), although the muzzle itself is
        // offset along +x.
        expectNear(watch.launch->velocity, engine::rotate(cannonRotation * turretWorld, Vector3(0.0f, 0.0f, c.power)),
                   2e-3f);
        // The spin is about the cannon's x axis, which is also the axis the turret pitches about,
        // so the pitch does not change it.
        expectNear(watch.launch->angularVelocity, engine::rotate(cannonRotation, Vector3(20.0f, 0.0f, 0.0f)), 2e-3f);
        watch.expectFlightFromLaunchPose(engine::Physics::gravity());
        EXPECT_EQ(played("Cannon"), 1);
        EXPECT_NEAR(camera().getCameraZoomRatio(), 0.5f, 1e-5f);
        EXPECT_TRUE(fireEffect(gun).activeSelf());
        EXPECT_EQ(ball->getToyState(), ToyState::None);
        EXPECT_EQ(ball->transform().localScale(), Vector3(1.0f));

        ball->fixRigidBody();
        // The next case puts its cannon at the same place, so this one has to be gone first.
        scenes.destroy(gun.transform().root().sceneObject());
        step();
    }
}

TEST_F(ToyCannonTest, AtArrivalTheHatchOpensAndTheCameraZoomsInThenTheShotShakesIt) {
    ToyCannon& gun = cannon(Vector3(0.0f, 0.0f, 10.0f), 0.0f, 0.0f);
    EXPECT_FALSE(fireEffect(gun).activeSelf());
    // Must differ from 0, the ratio of the zoomed-in camera, or the restored zoom could not be
    // told from it.
    camera().setCameraZoom(0.7f);
    ball->setPos(Vector3(0.0f, 1.0f, 9.1f));
    for (int i = 0; i < 60 && !arrival; ++i) {
        step();
        if (played("CannonHatch") == 1) arrival = engine::Time::time();
    }
    ASSERT_TRUE(arrival);
    EXPECT_TRUE(hatch(gun).isPlaying());
    EXPECT_EQ(camera().getCameraZoomRatio(), 0.0f);
    EXPECT_EQ(ball->getToyState(), ToyState::Cannon);
    EXPECT_FALSE(camera().isShaking());

    fire();
    ASSERT_TRUE(watch.launch);
    EXPECT_NEAR(camera().getCameraZoomRatio(), 0.7f, 1e-5f);
    EXPECT_TRUE(camera().isShaking());
    EXPECT_EQ(watch.launch->state, ToyState::Cannon);  // freed a frame later
    EXPECT_TRUE(log.contains("[ToyCannon] Cannon fires; the camera zooms back to 0.7 and shakes 0.1"));

    const engine::Transform& lid = hatch(gun).transform();
    EXPECT_NEAR(engine::angleBetween(lid.localRotation(), engine::identityRotation()), 100.0f, 0.01f);  // open
    // The release shuts the hatch and takes its animation back to the first task, but leaves the
    // fire effect on.
    manager().releaseAllToy();
    EXPECT_FALSE(gun.isBound());
    EXPECT_NEAR(engine::angleBetween(lid.localRotation(), engine::identityRotation()), 0.0f, 0.01f);
    EXPECT_FALSE(hatch(gun).isPlaying());
    EXPECT_EQ(hatch(gun).getCurrentTask(), 0);
    EXPECT_TRUE(fireEffect(gun).activeSelf());
}

}  // namespace
}  // namespace tw
