/*
 * Exercises the stage route's sprite assignment, the coordinate setters and the alpha helper. The
 * route case builds the whole hierarchy while the route is inactive and activates it last, because
 * which children take part is settled by then. No case runs a frame: results are read back
 * straight after the calls.
 */
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "home/home_utility.h"
#include "ui/ui_stage_route.h"
#include "ui/ui_utility.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using engine::Vector3;

TEST(UIStageRoute, TheLineGoesOnItsOwnImageAndTheRestOnItsActiveChildren) {
    engine::Engine engine;
    engine::SceneManager& scenes = engine.scenes();
    engine::SceneObject& route = scenes.createObject("Route0102");
    route.setActive(false);
    auto& line = route.addComponent<engine::Image>();
    auto& dotA = scenes.createObject("DotA", &route.transform()).addComponent<engine::Image>();
    auto& dotB = scenes.createObject("DotB", &route.transform()).addComponent<engine::Image>();
    engine::SceneObject& hidden = scenes.createObject("Hidden", &route.transform());
    hidden.setActive(false);
    auto& off = hidden.addComponent<engine::Image>();
    auto& component = route.addComponent<UIStageRoute>();
    // Activation follows the children and the component, so DotA and DotB are found as active
    // children while Hidden, switched off earlier, is left out of the later setSprites call.
    route.setActive(true);

    component.setSprites({.name = "line"}, {.name = "dot"});
    EXPECT_EQ(line.sprite().name, "line");
    EXPECT_EQ(dotA.sprite().name, "dot");
    EXPECT_EQ(dotB.sprite().name, "dot");
    EXPECT_TRUE(off.sprite().empty()) << "inactive when the route was made";
    component.setActive(false);
    EXPECT_FALSE(route.activeSelf());
}

TEST(UIUtility, EachSetterReplacesOneCoordinate) {
    engine::Engine engine;
    engine::SceneObject& parent = engine.scenes().createObject("Parent");
    parent.transform().setPosition({100.0f, 0.0f, 0.0f});
    engine::Transform& t = engine.scenes().createObject("Knob", &parent.transform()).transform();
    struct Case {
        void (*set)(engine::Transform&, float);
        Vector3 local;
    };
    // The three starting values differ from each other and from -2, so a setter that touched a
    // second coordinate would show up.
    for (const Case& c : {Case{UIUtility::setLocalX, {-2, 4, 5}}, Case{UIUtility::setLocalY, {3, -2, 5}},
                          Case{UIUtility::setLocalZ, {3, 4, -2}}}) {
        t.setLocalPosition({3, 4, 5});
        c.set(t, -2.0f);
        EXPECT_EQ(t.localPosition(), c.local);
    }
    t.setLocalPosition({3, 4, 5});
    // With the parent at x = 100 the knob starts at world (103, 4, 5), and only y may change.
    UIUtility::setWorldY(t, 40.0f);
    EXPECT_EQ(t.position(), Vector3(103, 40, 5));
}

TEST(HomeUtility, WithAlphaKeepsTheColour) {
    EXPECT_EQ(HomeUtility::withAlpha({1.0f, 0.5f, 0.0f, 1.0f}, 0.25f), (engine::Color{1.0f, 0.5f, 0.0f, 0.25f}));
}

}  // namespace
}  // namespace tw
