/*
 * Checks how a thrown piece flies, stops and returns, and how BossShou handles its event camera,
 * in a bare engine with the game's modules and no stage. invoke() makes the first move at once,
 * engine steps carry the flight on, and reset() ends it and restores the starting pose. The throw
 * direction is random, so tests either check bounds over many draws or set the angle to zero for
 * an exact result.
 */
#include "bosses/tobichili_kun.h"

#include "bosses/boss_shou.h"
#include "engine/base/log.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/random.h"
#include "engine/base/vector_math.h"
#include "engine/loop/engine.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "app/game_modules.h"
#include "tests/toys/launch_watch.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tw {
namespace {

using engine::Vector3;
using testing::expectNear;

class TobichiliKunTest : public ::testing::Test {
protected:
    TobichiliKunTest() {
        // A fixed seed gives the same tilts on each run; the destructor resets the generator so
        // that later tests do not inherit the sequence.
        engine::Random::seed(3);
        app::addGameModules(engine);
    }
    ~TobichiliKunTest() override { engine::Random::reset(); }

    TobichiliKun& piece(engine::Transform* parent = nullptr) {
        engine::SceneObject& object = scenes.createObject("Piece", parent);
        return object.addComponent<TobichiliKun>();
    }

    // Declared before the engine, so it is built first and destroyed last and captures what the
    // engine logs during its whole life.
    engine::LogCapture log;
    engine::Engine engine;
    engine::SceneManager& scenes = engine.scenes();
};

TEST_F(TobichiliKunTest, TheFirstMoveHappensInsideInvokeUpwardsWithinTheTiltAndGravityJoinsAfterIt) {
    TobichiliKun& p = piece();
    EXPECT_EQ(p.Gravity, engine::Physics::gravity());
    // The move is a unit push tilted by up to 60 degrees plus half a unit straight up. No tilt
    // gives a height of 1 + 0.5 = 1.5; the full tilt gives 0.5 + 0.5 = 1.0 and a sideways reach of
    // sin 60, about 0.87.
    for (int draw = 0; draw < 20; ++draw) {
        p.reset();
        p.invoke();
        const Vector3 first = p.transform().position();
        EXPECT_GE(first.y, 1.0f - 1e-5f);
        EXPECT_LE(first.y, 1.5f + 1e-5f);
        EXPECT_LE(std::hypot(first.x, first.z), std::sin(glm::radians(60.0f)) + 1e-5f);
    }
    // The second move comes with the next fixed step.
    const Vector3 first = p.transform().position();
    while (p.transform().position() == first) engine.step();
    // The piece started at the origin, so its first position is also its first move. The second
    // move repeats it with a thousandth of gravity added. The loop above waits for a change of
    // position, so it does not assume that each frame holds a fixed step.
    expectNear(p.transform().position() - first, first + p.Gravity * 0.001f, 1e-5f);
}

TEST_F(TobichiliKunTest, TheParentsRotationTurnsTheExtraPushButNotItsScale) {
    engine::SceneObject& parent = scenes.createObject("Parent");
    parent.transform().setRotation(engine::euler(0.0f, 0.0f, 90.0f));
    parent.transform().setLocalScale(3.0f);
    TobichiliKun& p = piece(&parent.transform());
    // No tilt leaves nothing random, so the move can be compared exactly.
    p.Angle = 0.0f;
    const Vector3 before = p.transform().position();
    p.invoke();
    // Straight up at Power, plus half the push turned from up to -x.
    expectNear(p.transform().position() - before, Vector3(-0.5f, 1.0f, 0.0f), 1e-5f);
}

TEST_F(TobichiliKunTest, ResetStopsEveryFlightAndPutsThePieceBack) {
    engine::SceneObject& object = scenes.createObject("Piece");
    // The pose is set before the component is added, so this is the one that reset() has to
    // restore.
    object.transform().setLocalPosition(Vector3(1.0f, 2.0f, 3.0f));
    object.transform().setLocalRotation(engine::euler(0.0f, 30.0f, 0.0f));
    TobichiliKun& p = object.addComponent<TobichiliKun>();
    p.invoke();
    p.invoke();  // two flights at once
    p.reset();
    // A flight that survived the reset would move the piece within these frames.
    for (int i = 0; i < 5; ++i) engine.step();
    EXPECT_EQ(p.transform().localPosition(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(p.transform().localRotation(), engine::euler(0.0f, 30.0f, 0.0f));
}

TEST_F(TobichiliKunTest, TenSecondsAfterInvokeThePieceIsOffAndResetBringsItBack) {
    TobichiliKun& p = piece();
    p.invoke();
    // At 60 frames a second, 599 steps are about 9.98 seconds, just short of the limit; the two
    // steps after the check carry the time past ten.
    for (int i = 0; i < 599; ++i) engine.step();
    EXPECT_TRUE(p.sceneObject().activeSelf());
    engine.step();
    engine.step();
    EXPECT_FALSE(p.sceneObject().activeSelf());
    p.reset();
    EXPECT_TRUE(p.sceneObject().activeSelf());
    EXPECT_EQ(p.transform().localPosition(), Vector3(0.0f));
}

TEST_F(TobichiliKunTest, BossShouHidesItsEventCameraUntilTheMeeting) {
    engine::SceneObject& camera = scenes.createObject("EventCamera00");
    BossShou& shou = scenes.createObject("BossShou").addComponent<BossShou>();
    EXPECT_FALSE(camera.activeSelf());
    shou.enableEventCamera();
    // The repeated call must leave the camera on, not toggle it.
    shou.enableEventCamera();
    EXPECT_TRUE(camera.activeSelf());

    scenes.destroy(camera);
    // The step lets the destruction finish before the next BossShou looks for the camera.
    engine.step();
    BossShou& alone = scenes.createObject("BossShou").addComponent<BossShou>();
    EXPECT_TRUE(log.contains("[BossShou] BossShou finds no \"EventCamera00\"; the meeting shows none"));
    // Without a camera the call must simply return; getting past it is the whole check.
    alone.enableEventCamera();
}

}  // namespace
}  // namespace tw
