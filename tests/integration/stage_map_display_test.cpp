/*
 * Checks what the stage map draws from the saved progress and the current run, and what its
 * download gauge shows. The tests write the cleared, flagged and route data straight into the save
 * data, then have the map redraw: resetAllHighlight gives the closed map, and
 * highlightCurrentRoute walks the run over it. Results are read back as active objects, sprite
 * names and log lines. The gauge test needs no route and calls the progress methods directly.
 */
#include "tests/integration/stage_map_fixture.h"

#include "engine/ui/text_label.h"

namespace tw {
namespace {

using testing::StageMapTest;

class StageMapDisplayTest : public StageMapTest {
protected:
    // Draws the route on a map that starts closed.
    StageManager& draw(std::vector<std::int32_t> stages) {
        // The map is fetched first because that may load its scene and step a frame. Clearing the
        // log between the reset and the walk leaves just the walk's own lines, so warnings can be
        // counted exactly.
        StageManager& map = this->map();
        setRoute(std::move(stages));
        map.resetAllHighlight();
        log.clear();
        map.highlightCurrentRoute();
        return map;
    }
};

TEST_F(StageMapDisplayTest, TheClosedMapShowsReachedStagesFlagsAndTheRoutesLeavingThem) {
    StageManager& stages = map();
    // Stage 2 is both reached and flagged while 1 is reached without a flag, which tells the two
    // kinds of saved data apart. Route 2-3 shows although 3 is not reached: the stage a route
    // leaves from decides.
    reach({1, 2});
    flag({2});
    stages.resetAllHighlight();
    EXPECT_TRUE(shown("Stage0001"));
    EXPECT_TRUE(shown("Stage0002"));
    EXPECT_FALSE(shown("Stage0012"));
    EXPECT_FALSE(shown("Stage0001/Flag"));
    EXPECT_TRUE(shown("Stage0002/Flag"));
    EXPECT_EQ(spriteOf("Stage0002"), "map_closed");
    EXPECT_TRUE(shown("Routes/Route0001_0002"));
    EXPECT_TRUE(shown("Routes/Route0002_0003"));
    EXPECT_FALSE(shown("Routes/Route0012_0013"));
    EXPECT_FALSE(shown("Routes/Route0000_0001")) << "home is not reached until it is left";
    EXPECT_EQ(stages.getBlinkRoute(), nullptr);

    // Of the two reached stages, just the flagged one opens.
    stages.highlightRestartRoute();
    EXPECT_EQ(spriteOf("Stage0002"), "map_open");
    EXPECT_EQ(spriteOf("Stage0001"), "map_closed");
}

TEST_F(StageMapDisplayTest, TheRunsStagesOpenTheWaysOnShowAndTheLastRouteBlinks) {
    // 9999 at the head of a run stands for home, icon 0, so the walk goes 0-1, then 1-2. The
    // second step is the last, so it blinks and the marker runs from 1 to 2.
    StageManager& stages = draw({9999, 1, 2});
    EXPECT_EQ(spriteOf("Stage0001"), "map_open");
    EXPECT_EQ(spriteOf("Stage0002"), "map_open");
    EXPECT_EQ(spriteOf("Stage0000"), "map_open") << "home keeps its look";
    EXPECT_EQ(spriteOf("Routes/Route0000_0001"), "route_hl");
    EXPECT_EQ(spriteOf("Routes/Route0000_0001/Dot"), "route_os_hl");
    EXPECT_EQ(stages.getBlinkRoute(), part("Routes/Route0001_0002")->getComponent<UIStageRoute>());
    // These are the ways on from the run's stages: four from home, one from 1 and one from 2.
    for (const char* way : {"Route0000_0001", "Route0000_0080", "Route0000_0006", "Route0000_0200", "Route0001_0002", "Route0002_0003"}) {
        EXPECT_TRUE(shown(std::string("Routes/") + way)) << way;
    }
    EXPECT_FALSE(shown("Routes/Route0012_0013"));
    EXPECT_TRUE(shown("Stage0003")) << "the end of a way on";
    EXPECT_TRUE(shown("Stage0080"));
    EXPECT_EQ(spriteOf("Stage0003"), "map_closed");
    EXPECT_TRUE(log.contains("[StageManager] route drawn, marker 1 -> 2"));
}

TEST_F(StageMapDisplayTest, BadEntriesAreWarnedAndSkippedAndAMissingRouteStopsTheWalk) {
    const struct {
        std::vector<std::int32_t> route;
        const char* warning;  // null: none
        const char* marker;
    } cases[] = {
        {{9999}, nullptr, "marker 0 -> 0"},
        {{}, nullptr, "marker 0 -> 0"},
        {{5000, 1}, "highlightCurrentRoute: [no] 5000 is invalid.", "marker 0 -> 1"},
        {{-3, 1}, "highlightCurrentRoute: [no] -3 is invalid.", "marker 0 -> 1"},
        {{38, 1}, nullptr, "marker 0 -> 1"},  // no icon for 38: quietly skipped
        {{1, 13, 0}, "Invalid Route from last_stage 1 to 13", "marker 0 -> 1"},
        {{17, 1}, "Route is not found 17", "marker 0 -> 17"},  // the way from an end goes home
    };
    // The same map serves each pass; draw resets it and clears the log, so nothing carries over.
    // In {1, 13, 0} the step 0-1 succeeds, 1-13 has no route, and the marker keeps its last good
    // step, 0 -> 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marker + std::string(c.warning ? c.warning : ""));
        draw(c.route);
        EXPECT_EQ(log.count(engine::LogLevel::Warning), c.warning ? 1 : 0);
        if (c.warning) {
            EXPECT_TRUE(log.contains(c.warning));
        }
        EXPECT_TRUE(log.contains(c.marker));
    }
    // Drawn again because the loop ended on another route.
    draw({1, 13, 0});
    EXPECT_TRUE(shown("Stage0013")) << "opened before its route was looked for";
    EXPECT_FALSE(shown("Routes/Route0013_0014")) << "the walk stopped before the ways on from 13";
}

TEST_F(StageMapDisplayTest, TheGaugeCountsTheKilobytesLoadedAndGrowsToItsFullWidth) {
    StageManager& stages = map();
    const engine::Transform& gauge = *stages.transform().find("Canvas/SelectStartStage/GaugeBG");
    const struct {
        float progress;
        int totalKB;
        const char* text;
    } cases[] = {{0.25f, 480, "120KB/480KB"}, {0.0f, 0, "0KB/0KB"}, {0.5f, 3, "2KB/3KB"}, {1.0f, 480, "480KB/480KB"}};
    // Text is progress times total: 0.25 of 480 is 120, and 0.5 of 3 is 1.5, shown as 2 rather
    // than cut to 1. A total of zero is valid input. The fractions are exact in binary, so the
    // widths can be compared without a tolerance.
    for (const auto& c : cases) {
        stages.showDownloadProgress(c.progress, c.totalKB);
        EXPECT_EQ(GameUtility::findComponent<engine::TextLabel>(gauge, "SubText")->text(), c.text);
        EXPECT_EQ(UIElement(*gauge.find("Gauge")).getSize().x, c.progress * StageManager::cGaugeWidth);
    }
    stages.hideDownloadProgress();
    EXPECT_FALSE(gauge.sceneObject().activeSelf());
    EXPECT_FALSE(gauge.parent()->sceneObject().activeSelf());
}

}  // namespace
}  // namespace tw
