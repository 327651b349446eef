/*
 * Plays recorded tracks through the replay manager in the ball demo and follows the result through
 * ball states and log lines. Each test starts from inIntro(), fills the track list and, except
 * where persistence over a scene load is tested, calls begin(). From there a ball is swapped in,
 * waits, is shot and comes to rest in the Replay state, which lets the next track start.
 */
#include "ball/replay_manager.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/time.h"
#include "tests/integration/world_fixture.h"

#include <algorithm>

namespace tw::testing {

// The ball demo in replay mode, caught in its intro as a restarted stage's
// playback would be.
class ReplayTest : public WorldTest {
protected:
    // Replay mode starts only once a ball is in its intro. The log is cleared last, so later line
    // counts cover the playback and not the loading.
    ReplayManager& inIntro() {
        World& hub = load("ball_demo");
        EXPECT_TRUE(stepUntil([&] { return ball() && ball()->isCharaState(CharaState::Intro); }));
        hub.startReplaymode();
        log.clear();
        return *hub.getReplay();
    }
    // With keyframe false the track carries no skill time, which shows as an absence of skill
    // lines in the log.
    static ReplayTrack track(RumbletID id, float yaw, bool keyframe = true) {
        ReplayTrack t;
        t.rumbletID = id;
        t.power = 0.1f;
        t.rotation = engine::angleAxis(yaw, engine::Vector3(0, 1, 0));
        t.skill = SkillID::Dash;
        if (keyframe) t.keyframes.push_back({.time = 0.5f});
        return t;
    }
    int lines(std::string_view fragment) const {
        const auto& entries = log.entries();
        return int(std::count_if(entries.begin(), entries.end(),
                                 [&](const engine::LogEntry& e) { return e.message.find(fragment) != std::string::npos; }));
    }
};

namespace {

TEST_F(ReplayTest, EachTrackSwapsTheBallShootsItASecondLaterAndTheNextFollowsAFrameAfterItsRest) {
    ReplayManager& replay = inIntro();
    replay.tracks() = {track(RumbletID::Pip, 180.0f), track(RumbletID::Pip, 90.0f)};
    // The Ref turns false once its ball is destroyed, so it can be tested after the swap where a
    // plain pointer would dangle.
    const engine::Ref<Rumblet> original(ball());
    replay.begin(*world());
    EXPECT_FALSE(original) << "swapped at once, its intro ending with it";
    for (const float yaw : {180.0f, 90.0f}) {
        SCOPED_TRACE(yaw);
        const engine::Ref<Rumblet> swapped(ball());
        ASSERT_TRUE(swapped);
        EXPECT_EQ(world()->getRumblet(), swapped.get());
        EXPECT_TRUE(swapped->isCharaState(CharaState::Intro) || swapped->isCharaState(CharaState::Replay));
        const float swappedAt = engine::Time::time();
        ASSERT_TRUE(stepUntil([&] { return swapped->isCharaState(CharaState::ShootWaiting); }, 120));
        // The state is seen only between steps, so the wait may be off by one frame of 1/60 s; the
        // extra 1e-4 covers float rounding.
        EXPECT_NEAR(engine::Time::time() - swappedAt, ReplayManager::cShotWait, 1.0f / 60.0f + 1e-4f);
        EXPECT_NEAR(engine::eulerAngles(swapped->getShootRotate()).y, yaw, 1e-3f);
        ASSERT_TRUE(stepUntil([&] { return swapped->isCharaState(CharaState::Replay); }, 900));
        EXPECT_EQ(ball(), swapped.get());
        step();
        // The second track is the last, so no further swap destroys its ball and the check below
        // would fail.
        if (yaw == 90.0f) break;
        EXPECT_FALSE(swapped) << "the next track's ball a frame after the rest";
    }
    EXPECT_EQ(lines("[ReplayManager] track 1: shot"), 1);
    EXPECT_EQ(lines("[ReplayManager] track 2: rest"), 1);
    EXPECT_EQ(lines("skill time (Onetime)"), 2);
}

TEST_F(ReplayTest, AnEmptyListChangesNothing) {
    ReplayManager& replay = inIntro();
    const engine::Ref<Rumblet> original(ball());
    replay.begin(*world());
    // Two seconds outlast the wait before a shot, so a playback started by mistake would have
    // shown itself.
    stepSeconds(2.0f);
    EXPECT_TRUE(original);
    EXPECT_FALSE(log.contains("[ReplayManager]"));
    EXPECT_FALSE(log.contains("[Rumblet] shot"));
}

TEST_F(ReplayTest, TheReplayObjectKeepsItsValuesAndTracksAcrossASceneLoad) {
    ReplayManager& replay = inIntro();
    replay.setNextStage(13);
    replay.setIsHungry(true);
    replay.tracks().push_back(track(RumbletID::Pip, 0.0f));
    load("ball_demo");
    ReplayManager* kept = GameUtility::findComponent<ReplayManager>(engine.scenes(), "UIReplay");
    // Comparing addresses proves that the same object survived the load, not a fresh one with
    // copied values; it also makes the later reads valid.
    ASSERT_EQ(kept, &replay);
    EXPECT_EQ(kept->getNextStage(), 13);
    EXPECT_TRUE(kept->isHungry());
    EXPECT_EQ(kept->tracks().size(), 1u);
}

TEST_F(ReplayTest, ATrackOfACharacterNotOwnedIsSkippedWithAWarning) {
    ReplayManager& replay = inIntro();
    // The skip depends on this character not being owned, so the precondition is asserted before
    // playback.
    ASSERT_EQ(progress().getOwned(RumbletID::Zou_Ancient), nullptr);
    replay.tracks() = {track(RumbletID::Zou_Ancient, 0.0f), track(RumbletID::Pip, 90.0f, false)};
    replay.begin(*world());
    EXPECT_TRUE(log.contains("[ReplayManager] track 1: no ball for Zou_Ancient, not owned; the track is skipped"));
    // No step runs between begin() and this check: the skip moves on to the next track within the
    // same call. The number in the log stays the track's place in the list.
    EXPECT_TRUE(log.contains("[ReplayManager] track 2: Pip"));
    ASSERT_TRUE(stepUntil([&] { return ball()->isCharaState(CharaState::Replay); }, 900));
    EXPECT_EQ(lines("skill time"), 0) << "a track without keyframes has no skill time";
}

TEST_F(ReplayTest, ASecondBeginStopsThePlaybackRunningSoTheListPlaysOnce) {
    ReplayManager& replay = inIntro();
    replay.tracks() = {track(RumbletID::Pip, 180.0f)};
    replay.begin(*world());
    // Ten steps fall well inside the wait before the shot. If the first playback kept running,
    // both would shoot and the count below would be 2.
    step(10);
    replay.begin(*world());
    ASSERT_TRUE(stepUntil([&] { return ball()->isCharaState(CharaState::Replay); }, 900));
    stepSeconds(2.0f);
    EXPECT_EQ(lines("[ReplayManager] track 1: shot"), 1);
}

TEST_F(ReplayTest, ABallGoneBeforeItRestsEndsThePlaybackWithAWarning) {
    ReplayManager& replay = inIntro();
    replay.tracks() = {track(RumbletID::Pip, 180.0f), track(RumbletID::Pip, 90.0f)};
    replay.begin(*world());
    ASSERT_TRUE(stepUntil([&] { return ball()->isCharaState(CharaState::Shoot); }, 120));
    // Destroyed in the Shoot state, the ball never reaches Replay, the state that would hand over
    // to the second track.
    ball()->destroy();
    step(2);
    EXPECT_TRUE(log.contains("[ReplayManager] track 1: the ball is gone before it rests; playback ends"));
    EXPECT_FALSE(log.contains("[ReplayManager] track 2"));
}

}  // namespace
}  // namespace tw::testing
