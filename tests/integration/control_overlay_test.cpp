/*
 * Drives the overlay of a loaded stage through its public calls and reads the result back from the
 * scene objects it moves, shows and hides. Most tests begin with overlay(), which loads the stage
 * and waits for the ball, and then look parts up by path under the overlay's transform. Several
 * rows or calls run against one overlay, so a later call must fully replace what an earlier one
 * left. Timed effects are checked by stepping the engine, and warnings by counting log entries.
 */
#include "ball/rumblet.h"
#include "engine/base/format.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/time.h"
#include "engine/ui/rect_transform.h"
#include "screens/ui_manager_ch.h"
#include "tests/integration/world_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace tw::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

// The overlay the hub of a stage makes, once the stage's own ball is at rest.
class ControlOverlayTest : public WorldTest {
protected:
    // Loads the stage anew on each call. The ball is tested for null before its state because it
    // may not exist in the first steps. EXPECT is used since ASSERT cannot return from a function
    // with a result, so a timeout is recorded and the test goes on.
    UIManagerCH& overlay() {
        load("Stage0012");
        EXPECT_TRUE(stepUntil([&] { return ball() && ball()->isCharaState(CharaState::Idle); }));
        return *world()->getUICH();
    }
    // Looks the path up afresh each time, so it stays right after a reload, and finds inactive
    // objects too. The result is dereferenced unchecked: the path must exist.
    engine::SceneObject& part(std::string_view path) {
        return world()->getUICH()->transform().find(path)->sceneObject();
    }
    engine::RectTransform& rect(std::string_view path) { return *part(path).getComponent<engine::RectTransform>(); }
    float angleZ(std::string_view path) { return engine::eulerAngles(part(path).transform().localRotation()).z; }
};

void expectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// The pull is measured on the ground, so height does not count: {3, 5, 4} gives atan2(4, 3) =
// 53.13 degrees, and {0.5, 0, 0.2} gives atan2(0.2, 0.5) = 21.80.
TEST_F(ControlOverlayTest, TheGroundPullStretchesFromTheBallTowardsTheFinger) {
    const struct {
        Vector3 to;
        float radius;
        float angle;
        float z;
        float width;
    } cases[] = {{{3, 5, 4}, 0.5f, 53.13f, 15.0f, 460.0f}, {{0.5f, 0, 0.2f}, 1.0f, 21.80f, 31.0f, 180.0f}};
    UIManagerCH& ch = overlay();
    for (const auto& c : cases) {
        ch.setPullingPos({0, 0, 0}, c.to, c.radius);
        EXPECT_TRUE(ch.isPullingVisible());
        EXPECT_NEAR(angleZ("Canvas/Pulling"), c.angle, 0.01f);
        EXPECT_NEAR(part("Canvas/Pulling").transform().localPosition().z, c.z, 1e-4f);
        expectNear(rect("Canvas/Pulling").sizeDelta(), {c.width, 223.0f});
    }
    ch.setPullingVisible(false, true);
    EXPECT_FALSE(ch.isPullingVisible());
}

// Links sit at fixed shares of the drag, centred on the finger at 1.0. For a press at (10, 20) and
// a finger at (110, 20), the first link is at x = 10 + 44 = 54, the last at 166, and the arrow at
// twice the drag, 210. Both rows fit an arrow angle of 270 minus the angle passed in.
TEST_F(ControlOverlayTest, TheDragPullMarksThePressAndSpreadsItsLinksAroundTheFinger) {
    const struct {
        Vector2 press, current;
        float angle;
        float arrowZ;
    } cases[] = {{{0, 0}, {0, -100}, 90.0f, 180.0f}, {{10, 20}, {110, 20}, 180.0f, 90.0f}};
    UIManagerCH& ch = overlay();
    for (const auto& c : cases) {
        ch.setPullCircle(c.current, c.press, c.angle);
        EXPECT_TRUE(part("CanvasPull").activeInHierarchy());
        const Vector2 d = c.current - c.press;
        expectNear(rect("CanvasPull/PullCircle").anchoredPosition(), c.press);
        for (int i = 0; i < 5; ++i) {
            const float along[] = {0.44f, 0.72f, 1.0f, 1.28f, 1.56f};
            expectNear(rect(engine::format("CanvasPull/PullChain{0:00}", i)).anchoredPosition(), c.press + d * along[i]);
        }
        // Five links are in use; a sixth exists in the canvas and must stay off.
        EXPECT_FALSE(part("CanvasPull/PullChain05").activeSelf());
        expectNear(rect("CanvasPull/PullArrow").anchoredPosition(), c.press + 2.0f * d);
        EXPECT_NEAR(angleZ("CanvasPull/PullArrow"), c.arrowZ, 1e-3f);
    }
    ch.setPullingVisible(false, false);
    EXPECT_FALSE(part("CanvasPull").activeSelf());
}

TEST_F(ControlOverlayTest, TheDragPullWorksAfterASceneLoadAndIsSkippedWithoutItsCanvas) {
    overlay();
    load("Stage0012");
    step();
    // Fetched again because the second load may have replaced the overlay that the first call
    // returned.
    UIManagerCH& ch = *world()->getUICH();
    ch.setPullCircle({0, -100}, {0, 0}, 90.0f);
    EXPECT_TRUE(part("CanvasPull").activeInHierarchy());
    EXPECT_FALSE(log.contains("no CanvasPull"));

    log.clear();
    // No frame runs between the removal and the two calls, so the overlay has to notice the loss
    // at once. Both calls need the canvas, yet they share one warning.
    engine.scenes().destroy(part("CanvasPull"));
    ch.setPullCircle({0, -100}, {0, 0}, 90.0f);
    ch.setPullingVisible(false, false);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1) << "skipped, said once";
}

// Points are offsets from the screen's middle. (320, 568) still counts as on the screen, while
// 320.5 across is already off it. The circle's angle is the point's direction plus 90 degrees:
// (1000, 1000) lies at 45, giving 135. A taller screen draws the side markers in, from 199.5 to
// 135.6.
TEST_F(ControlOverlayTest, EdgeMarkersRideTheRoundedRectangleFacingThePointAndHideOnTheScreen) {
    const struct {
        int height;
        Vector2 point;
        bool shown;
        Vector2 at;
        float circle;
    } cases[] = {
        {1920, {1000, 0}, true, {199.5f, 0}, 90.0f},      {1920, {0, 700}, true, {0, 220}, 180.0f},
        {1920, {-400, 0}, true, {-199.5f, 0}, 270.0f},    {1920, {0, -700}, true, {0, -220}, 0.0f},
        {1920, {1000, 1000}, true, {182.8f, 188.9f}, 135.0f}, {2400, {1000, 0}, true, {135.6f, 0}, 90.0f},
        {1920, {320, 568}, false, {}, 0.0f},              {1920, {320.5f, 0}, true, {199.5f, 0}, 90.0f},
    };
    UIManagerCH& ch = overlay();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.point.x) + ", " + ::testing::PrintToString(c.point.y));
        engine::Input::setScreenSize(1080, c.height);
        ch.updateStarTarget(c.point.x, c.point.y);
        ch.updateEventObjTarget(c.point.x, c.point.y);
        for (const char* marker : {"Canvas4Skill/StarTarget", "Canvas4Skill/EventObjTarget"}) {
            SCOPED_TRACE(marker);
            ASSERT_EQ(part(marker).activeSelf(), c.shown);
            // A hidden row has no position or angle to compare.
            if (!c.shown) continue;
            expectNear(rect(marker).anchoredPosition(), c.at, 0.1f);
            const float circle = angleZ(std::string(marker) + "/Circle");
            // Brings the angle into 0 to 360, so -90 and 270 count as the same.
            EXPECT_NEAR(std::fmod(circle + 360.0f, 360.0f), c.circle, 0.01f);
        }
    }
    engine::Input::setScreenSize(1080, 1920);
    // The last row leaves both markers shown, so the first hide logs two entries and the second
    // must log none.
    log.clear();
    ch.hideSkillUI();
    ch.hideSkillUI();
    EXPECT_EQ(log.entries().size(), 2u) << "each marker hidden once";
}

TEST_F(ControlOverlayTest, ForecastArrowsShowByIndexAndClearOutOfSight) {
    UIManagerCH& ch = overlay();
    ASSERT_TRUE(ch.isInitiated());
    // Both indexes lie just outside the slots, whose last is 19, and must be ignored without
    // touching a neighbour.
    for (const int index : {-1, 20}) ch.setArrow(index, {1, 2, 3}, {});
    for (int i = 0; i < UIManagerCH::cArrowNum; ++i) EXPECT_FALSE(ch.getArrow(i).visible) << i;
    ch.setArrow(19, {1, 2, 3}, engine::angleAxis(90.0f, {0, 1, 0}));
    EXPECT_TRUE(ch.getArrow(19).visible);
    EXPECT_EQ(ch.getArrow(19).position, Vector3(1, 2, 3));
    // Clearing also parks the slots far away, including those never set.
    ch.clearArrows();
    for (int i = 0; i < UIManagerCH::cArrowNum; ++i) {
        EXPECT_FALSE(ch.getArrow(i).visible) << i;
        EXPECT_EQ(ch.getArrow(i).position, Vector3(-1000, 0, 0)) << i;
    }
}

TEST_F(ControlOverlayTest, BeforeItsStartTheOverlayHasNoArrowsToClear) {
    engine::SceneObject& root = engine.scenes().createObject("UIRootCH");
    // No frame is stepped after the component is added, so its start has not run. The calls below
    // must do nothing, and getArrow must still answer.
    UIManagerCH& ch = root.addComponent<UIManagerCH>();
    EXPECT_FALSE(ch.isInitiated());
    ch.clearArrows();
    ch.setArrow(0, {1, 1, 1}, {});
    EXPECT_FALSE(ch.getArrow(0).visible);
}

// The first arrow would end at 0.4 s. The second, shown at 0.3 s, lasts until 0.7 s, so it is
// still there at 0.5 s and gone at 0.75 s.
TEST_F(ControlOverlayTest, ANewerSkillArrowKeepsItsFullTime) {
    UIManagerCH& ch = overlay();
    ch.showSkillArrow({0, 0, 0}, {}, 0.5f, 0.4f);
    EXPECT_TRUE(part("SkillArrow").activeSelf());
    EXPECT_EQ(part("SkillArrow").transform().position(), Vector3(0, 0, 1.5f));
    stepSeconds(0.3f);
    ch.showSkillArrow({0, 0, 0}, {}, 0.5f, 0.4f);
    stepSeconds(0.2f);
    EXPECT_TRUE(part("SkillArrow").activeSelf()) << "the older timer would have hidden it";
    stepSeconds(0.25f);
    EXPECT_FALSE(part("SkillArrow").activeSelf());
}

TEST_F(ControlOverlayTest, TheFireCircleFollowsItsBallForThreeSecondsOfGameTime) {
    UIManagerCH& ch = overlay();
    Rumblet& b = *ball();
    ch.showSkillFireCircle(b, 2.5f);
    EXPECT_FLOAT_EQ(part("EffectFireCircle/FireA").transform().localPosition().x, 2.5f);
    EXPECT_FLOAT_EQ(part("EffectFireCircle/FireB").transform().localPosition().x, -2.5f);
    step();
    EXPECT_EQ(part("EffectFireCircle").transform().localPosition(), b.getPos());
    // Four seconds would outlast the effect if its timer ran on real time.
    engine::Time::setTimeScale(0.0f);
    stepSeconds(4.0f);
    EXPECT_TRUE(part("EffectFireCircle").activeSelf()) << "paused with game time";
    engine::Time::setTimeScale(1.0f);
    ch.showSkillFireCircle(b, 2.5f);  // restarted: three more seconds
    stepSeconds(2.5f);
    EXPECT_TRUE(part("EffectFireCircle").activeSelf());
    // About half a second of the restarted time is left, so the circle can go this early only
    // because its ball is gone. The reference b must not be used from here on.
    engine.scenes().destroy(b.sceneObject());
    step();
    EXPECT_FALSE(part("EffectFireCircle").activeSelf()) << "the frame after its ball went";
}

TEST_F(ControlOverlayTest, TheWingTakesTheBallsSizeAlsoWhenHidden) {
    UIManagerCH& ch = overlay();
    const Rumblet& b = *ball();
    // The scale is set even though the wing stays hidden, the ball's radius on all three axes.
    ch.setWingVisible(false, b);
    EXPECT_FALSE(part("Wing").activeSelf());
    EXPECT_EQ(part("Wing").transform().localScale(), Vector3(b.getRadius()));
}

}  // namespace
}  // namespace tw::testing
