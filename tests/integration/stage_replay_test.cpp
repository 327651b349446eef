#include "tests/integration/stage_map_fixture.h"

#include "ball/replay_manager.h"
#include "ball/shot_math.h"
#include "engine/base/vector_math.h"

#include <cstdio>
#include <string>
#include <vector>

namespace tw {
namespace {

using testing::StageMapTest;

// Stage 1 as the map starts it, cleared by the two shots of the new game's
// script; nothing records shots, so the test keeps them as replay tracks.
class StageReplayTest : public StageMapTest {
protected:
    void startStageOne() {
        loadScene(StageManager::cSceneName);
        load("Stage0001", engine::LoadMode::Additive);
        engine.scenes().setActiveScene(*engine.scenes().getSceneByName("Stage0001"));
        step();
        world()->startStage();
        ASSERT_TRUE(stepUntil([&] { return ball() && ball()->isCharaState(CharaState::Idle); }));
    }
    // A pull straight down, then the shoot button once the gauge has run
    // half a second, as assets/scripts/game_new.txt shoots.
    void scriptedShot() {
        script("down 1 0 540 1200\nmove 6 0 540 1002\nmove 11 0 540 900\nup 16 0\ndown 46 0 793 388\nup 47 0");
    }
    bool ballIs(CharaState state) {
        const Rumblet* pip = ball();
        return pip && pip->isCharaState(state);
    }
    static engine::Vector3 restAt(const std::string& line) {
        engine::Vector3 p(0.0f);
        std::sscanf(line.c_str(), "[Rumblet] rest at (%f, %f, %f)", &p.x, &p.y, &p.z);
        return p;
    }
    std::vector<std::string> restLines() const {
        std::vector<std::string> rests;
        for (const engine::LogEntry& entry : log.entries()) {
            if (entry.message.starts_with("[Rumblet] rest at")) rests.push_back(entry.message);
        }
        return rests;
    }
};

TEST_F(StageReplayTest, TheClearsShotsReplayInOrderFromTheRestartRestWhereTheyDidAndEnterStageTwo) {
    startStageOne();
    log.clear();
    std::vector<ReplayTrack> tracks;
    for (int shot = 0; shot < 2; ++shot) {
        scriptedShot();
        ASSERT_TRUE(stepUntil([&] { return ballIs(CharaState::ShootWaiting); }));
        ReplayTrack track;
        track.rumbletID = RumbletID::Pip;
        track.power = ShotMath::chargeGauge(0.5f);
        track.rotation = ball()->getShootRotate();
        tracks.push_back(track);
        ASSERT_TRUE(stepUntil([&] { return ballIs(CharaState::Idle) || ballIs(CharaState::Freeze); }));
    }
    ASSERT_TRUE(log.contains("[World] stage 1 cleared"));
    EXPECT_TRUE(log.contains("shot: charge 0.26, yaw 315"));
    const std::vector<std::string> scripted = restLines();
    ASSERT_EQ(scripted.size(), 2u);

    // Replay mode on the finishing hub restarts the stage past its score.
    world()->startReplaymode();
    world()->getReplay()->tracks() = tracks;
    log.clear();
    const engine::Ref<World> finishing(world());
    // The back key closes the stage score once it has counted up.
    int frame = 0;
    ASSERT_TRUE(stepUntil(
        [&] {
            if (++frame % 30 == 0) pressBack();
            return !finishing && world();
        },
        2400))
        << "the stage restarts";
    // And on the restarted hub before its start reaches its last step.
    world()->startReplaymode();
    ASSERT_TRUE(stepUntil([&] { return log.contains("[ReplayManager] track 2: rest"); }, 2400));
    EXPECT_TRUE(log.contains("[ReplayManager] track 1: shot, power 0.26"));
    // The replayed shot leaves at another point of the physics step, so the
    // goal's contact may come a step apart: a hundredth of a unit.
    const std::vector<std::string> replayed = restLines();
    ASSERT_EQ(replayed.size(), scripted.size());
    for (std::size_t i = 0; i < scripted.size(); ++i) {
        const engine::Vector3 a = restAt(scripted[i]);
        const engine::Vector3 b = restAt(replayed[i]);
        EXPECT_LT(engine::length(a - b), 0.05f) << scripted[i] << " / " << replayed[i];
    }
    EXPECT_FALSE(log.contains("[UIMemberLevel]")) << "a replayed clear skips the levels";

    ASSERT_TRUE(stepUntil([&] { return log.contains("[StageManager] tap to start"); }, 2400));
    EXPECT_TRUE(log.contains("[World] next stage 2 asked for"));
    script("down 1 0 540 960\nup 5 0");
    ASSERT_TRUE(stepUntil([&] { return log.contains("[World] stage 2 starts"); }));
    EXPECT_TRUE(loaded("Stage0002"));
}

}  // namespace
}  // namespace tw
