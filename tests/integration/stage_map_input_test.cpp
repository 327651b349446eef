/*
 * Drives the stage map with scripted touches and checks dragging, gliding, scroll limits and pinch
 * zoom. Each script's frame 1 is the next frame stepped, so the step counts decide which touch
 * line has been played when a value is read. Pixel distances become map units through the touch
 * input's screen ratio.
 */
#include "tests/integration/stage_map_fixture.h"

namespace tw {
namespace {

using testing::StageMapTest;

// The map of a clear from 12 to 13, waiting for the tap with the marker
// walk done: drags end in flicks, which do not start the stage.
class StageMapInputTest : public StageMapTest {
protected:
    // Stage 13's scene is made before enterNextStage asks for it. The extra 2.5 seconds let the
    // marker walk finish before a test measures the map.
    StageManager& waitingForTheTap() {
        playWithMap(12);
        stage(13);
        StageManager& stages = map();
        stages.enterNextStage(13, 12, false, false);
        EXPECT_TRUE(stepUntil([&] { return log.contains("[StageManager] tap to start"); }));
        stepSeconds(2.5f);
        return stages;
    }
    float ratio() { return map().sceneObject().getComponent<TouchInput>()->getScreenRatio(); }
};

TEST_F(StageMapInputTest, ADragPastTenUnitsMovesTheMapWhichGlidesOnAfterTheRelease) {
    StageManager& stages = waitingForTheTap();
    EXPECT_FALSE(stages.isDragged());
    const engine::Vector3 before = stages.getMapPos();
    script("down 1 0 540 960\nmove 2 0 548 960\nmove 3 0 570 960\nmove 4 0 600 960\nup 5 0");
    step(2);
    EXPECT_FALSE(stages.isDragged()) << "8 pixels: under 10 units from the press";
    EXPECT_NEAR(stages.getMapPos().x - before.x, 8.0f * ratio(), 0.01f) << "the map follows all the same";
    step();
    EXPECT_TRUE(stages.isDragged());
    step();
    const float followed = stages.getMapPos().x - before.x;
    EXPECT_NEAR(followed, 60.0f * ratio(), 0.01f);
    float last = stages.getMapPos().x;
    // The last move went from 570 to 600, so the glide begins from 30 pixels a frame and is damped
    // before it is applied: the release frame moves 27.6 pixels' worth, the next about 25.4.
    float speed = 30.0f * ratio();
    for (int frame = 0; frame < 5; ++frame) {
        step();
        speed *= 0.92f;
        EXPECT_NEAR(stages.getMapPos().x - last, speed, 0.01f) << "frame " << frame << " after the release";
        last = stages.getMapPos().x;
    }
    EXPECT_FALSE(log.contains("[StageManager] stage 13 started")) << "a drag is no tap";
}

TEST_F(StageMapInputTest, TheMapStaysInsideItsScrollLimitsAndItsZoomBetweenPointFourAndOnePointFive) {
    StageManager& stages = waitingForTheTap();
    script("down 1 0 540 960\nmove 2 0 -9000 9000\nup 3 0");
    step(2);
    EXPECT_EQ(stages.getMapPos(), engine::Vector3(-4077.0f, 3300.0f, 0.0f));
    // Plays the release in the script's frame 3; a new script replaces the old one, and an
    // unplayed release would be lost.
    step(30);
    script("down 1 0 540 960\nmove 2 0 20000 -20000\nup 3 0");
    step(2);
    EXPECT_EQ(stages.getMapPos(), engine::Vector3(2298.0f, -780.0f, 0.0f));
    step(30);

    // The fingers are 100 pixels apart at first, then 200, 500 and 20. The steps of +100, +300 and
    // -480 give a free zoom, the upper limit and the lower limit.
    script("down 1 0 540 960\ndown 2 1 640 960\nmove 3 1 740 960\nmove 4 1 1040 960\nmove 5 1 560 960\n"
           "up 6 1\nup 7 0");
    step(2);
    EXPECT_EQ(stages.getMapZoom(), 1.0f) << "the first pinch frame only measures";
    step();
    EXPECT_NEAR(stages.getMapZoom(), 1.0f + 100.0f * ratio() / 160.0f, 1e-5f);
    step();
    EXPECT_EQ(stages.getMapZoom(), 1.5f);
    step();
    EXPECT_EQ(stages.getMapZoom(), 0.4f);
    const engine::SceneObject& maps = *part("");
    EXPECT_EQ(maps.transform().localScale(), engine::Vector3(0.4f));
    // The map position is kept unzoomed and scaled only when it is placed.
    EXPECT_EQ(maps.transform().localPosition(), stages.getMapPos() * 0.4f);
    step(3);
    EXPECT_FALSE(log.contains("[StageManager] stage 13 started")) << "a second finger is no tap";
}

}  // namespace
}  // namespace tw
