/*
 * Checks when a particle system starts and stops, and what it records about its latest start. The
 * tests advance game time with engine steps of 1/60 s, then compare the playing state, the start
 * count and the recorded time and pose.
 */
#include "engine/base/quaternion_math.h"
#include "engine/base/time.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "tests/engine/render/render_scene_fixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using ParticleSystemComponentTest = testing::RenderSceneTest;

TEST_F(ParticleSystemComponentTest, SwitchedOffAndOnRestartsWhereItNowIs) {
    SceneObject& effect = scenes.createObject("Sparkle");
    effect.transform().setPosition({1, 2, 3});
    ParticleSystem& particles = effect.addComponent<ParticleSystem>();
    EXPECT_TRUE(particles.isPlaying()) << "plays on activation";
    EXPECT_EQ(particles.startCount(), 1);
    // No step has run yet, so the first start is recorded at time zero.
    EXPECT_EQ(particles.lastStart().time, 0.0f);
    EXPECT_EQ(particles.lastStart().position, Vector3(1, 2, 3));

    for (int i = 0; i < 30; ++i) engine.step();
    particles.play();  // already playing: no new start
    EXPECT_EQ(particles.startCount(), 1);

    effect.setActive(false);
    EXPECT_FALSE(particles.isPlaying());
    // Moved and turned while inactive, so the restart has to take the pose at reactivation and not
    // the one it first started with.
    effect.transform().setPositionAndRotation({4, 5, 6}, euler(0, 90, 0));
    effect.setActive(true);
    EXPECT_TRUE(particles.isPlaying());
    EXPECT_EQ(particles.startCount(), 2);
    EXPECT_FLOAT_EQ(particles.lastStart().time, Time::time());
    // 30 steps of 1/60 s; being inactive took no game time.
    EXPECT_FLOAT_EQ(particles.lastStart().time, 0.5f);
    EXPECT_EQ(particles.lastStart().position, Vector3(4, 5, 6));
    // The dot product of two unit quaternions is 1 when they are the same rotation.
    EXPECT_NEAR(glm::dot(particles.lastStart().rotation, euler(0, 90, 0)), 1.0f, 1e-6f);
}

TEST_F(ParticleSystemComponentTest, OneShotEndsAfterItsDurationAndWaitsWhenNotPlayingOnAwake) {
    ASSERT_TRUE(loadObjects("effects", R"(
      {"name": "Burst", "components": [{"type": "ParticleSystem", "fields": {"loop": false, "duration": 0.5}}]},
      {"name": "Idle", "components": [{"type": "ParticleSystem", "fields": {"playOnAwake": false}}]})"));
    ParticleSystem& burst = *scenes.findObject("Burst")->getComponent<ParticleSystem>();
    ParticleSystem& idle = *scenes.findObject("Idle")->getComponent<ParticleSystem>();
    EXPECT_EQ(idle.startCount(), 0);
    EXPECT_FALSE(idle.isPlaying());

    // 29 steps come to about 0.483 s, just short of the duration; the next one reaches 0.5 s and
    // ends the burst.
    for (int i = 0; i < 29; ++i) engine.step();
    EXPECT_TRUE(burst.isPlaying());
    engine.step();  // 0.5 s of game time
    EXPECT_FALSE(burst.isPlaying());
    // A finished one-shot can be played again and counts as a new start, unlike play() on a system
    // still running.
    burst.play();
    EXPECT_EQ(burst.startCount(), 2);

    idle.play();
    idle.stop();
    EXPECT_FALSE(idle.isPlaying());
    // Stopping does not take back the start that play() counted.
    EXPECT_EQ(idle.startCount(), 1);

    std::string error;
    EXPECT_FALSE(loadObjects(
        "bad", R"({"name": "Bad", "components": [{"type": "ParticleSystem", "fields": {"duration": -1}}]})", &error));
    EXPECT_EQ(error, "scenes/bad.json: object 'Bad', field 'ParticleSystem.duration': must be at least 0, not -1");
}

}  // namespace
}  // namespace engine
