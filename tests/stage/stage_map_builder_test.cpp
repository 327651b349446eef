/*
 * Checks how StageMapBuilder turns the rows of a route table into objects on the map. The fixture
 * lays out by hand what the builder starts from: a Maps object with a Routes holder, home's icon
 * and the Pippip marker. build() reads the rows into a table and hands it over, and the test then
 * looks up the results by path.
 */
#include "stage/stage_map_builder.h"

#include "app/game_modules.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "stage/stage_route_table.h"
#include "ui/ui_stage_route.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

class StageMapBuilderTest : public ::testing::Test {
protected:
    StageMapBuilderTest() {
        app::addGameModules(engine);
        maps.addComponent<engine::RectTransform>();
        engine.scenes().createObject("Routes", &maps.transform()).addComponent<engine::RectTransform>();
        // Home's icon is there before the build as Stage0000, while its row is numbered 9999; the
        // builder has to match the two.
        engine::SceneObject& home = engine.scenes().createObject("Stage0000", &maps.transform());
        home.addComponent<engine::RectTransform>();
        engine.scenes().createObject("SubText", &home.transform()).addComponent<engine::TextLabel>().setText("HOME");
        engine.scenes().createObject("Pippip", &maps.transform()).addComponent<engine::RectTransform>();
    }
    void build(const char* rows) {
        // The header is added here, so tests pass rows only. If they cannot be read, the assertion
        // leaves build() before the builder is called.
        const StageRouteTable::Result read = StageRouteTable::read(std::string("stage,x,y,next\n") + rows);
        ASSERT_TRUE(read.ok()) << read.error;
        StageMapBuilder::build(engine.scenes(), maps.transform(), read.table);
    }
    engine::SceneObject* part(const char* path) {
        engine::Transform* found = maps.transform().find(path);
        return found ? &found->sceneObject() : nullptr;
    }
    // Only for paths that exist: part() gives null for a missing one, and the result is
    // dereferenced at once.
    engine::RectTransform& rect(const char* path) { return *part(path)->getComponent<engine::RectTransform>(); }

    // Must stay above maps, whose initializer already creates an object in this engine; members
    // are initialised in the order they are declared.
    engine::Engine engine;
    engine::SceneObject& maps = engine.scenes().createObject("Maps");
};

TEST_F(StageMapBuilderTest, IconsStandAtTheirPlacesAndRoutesRunBetweenTheirEdges) {
    build("9999,-10,20,1 301\n1,290,420,1003 9999\n301,,,9999\n1003,290,-80,1\n");
    EXPECT_EQ(rect("Stage0000").anchoredPosition(), engine::Vector2(-10.0f, 20.0f)) << "home's own icon moves";
    EXPECT_EQ(part("Stage0000/SubText")->getComponent<engine::TextLabel>()->text(), "HOME") << "and keeps its name";
    EXPECT_EQ(rect("Stage0001").anchoredPosition(), engine::Vector2(290.0f, 420.0f));
    EXPECT_EQ(part("Stage0001/SubText")->getComponent<engine::TextLabel>()->text(), "01");
    EXPECT_EQ(part("Stage1003/SubText")->getComponent<engine::TextLabel>()->text(), "03");
    EXPECT_EQ(part("Stage0301"), nullptr) << "no place, no icon";

    // Home to 1 is 300 across and 400 up: 500 long, 400 of it between the icons.
    const engine::RectTransform& out = rect("Routes/Route0000_0001");
    // Halfway between the icons: ((-10 + 290) / 2, (20 + 420) / 2) = (140, 220).
    EXPECT_EQ(out.anchoredPosition(), engine::Vector2(140.0f, 220.0f));
    EXPECT_FLOAT_EQ(out.sizeDelta().x, 400.0f);
    EXPECT_NEAR(out.rotationZ(), 53.130102f, 1e-3f);
    const UIStageRoute* route = part("Routes/Route0000_0001")->getComponent<UIStageRoute>();
    // A route calls home 0, not 9999 as the table does.
    EXPECT_EQ(route->From, 0);
    EXPECT_EQ(route->To, 1);
    // Straight down, from 420 to -80, reads as 270 and not as -90. The way back is a route of its
    // own.
    EXPECT_NEAR(rect("Routes/Route0001_1003").rotationZ(), 270.0f, 1e-3f);
    EXPECT_NEAR(rect("Routes/Route1003_0001").rotationZ(), 90.0f, 1e-3f);
    // The three are 0 to 1, 1 to 1003 and 1003 to 1. Left out are home to 301, and both 1 and 301
    // to 9999.
    EXPECT_EQ(part("Routes")->transform().childCount(), 3) << "none to home or to a stage without an icon";
    EXPECT_EQ(&maps.transform().child(maps.transform().childCount() - 1), &part("Pippip")->transform())
        << "the marker is drawn over the icons";
}

}  // namespace
}  // namespace tw
