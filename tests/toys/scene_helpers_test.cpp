/*
 * Wakes small scene components, lets them run for a counted number of frames and checks the
 * rotations, tween times, texture offsets, mesh coordinates and raycasts that result. The helpers
 * other than the wall are added to a switched-off object, given their settings and then woken by
 * setActive(true), because some of them act on those settings during the wake itself. The wall
 * comes from its template and is driven by invoke() and reset().
 */
#include "engine/base/quaternion_math.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "tests/toys/launch_watch.h"
#include "tests/toys/toy_scene.h"
#include "toys/block_wall.h"
#include "toys/duration_setter.h"
#include "toys/mesh_uv_offset.h"
#include "toys/self_rotater.h"
#include "toys/uv_scroller.h"
#include "bosses/tobichili_kun.h"
#include "ui/tween_rotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace tw {
namespace {

using engine::Vector2;
using engine::Vector3;
using testing::expectNear;

class SceneHelpersTest : public testing::ToySceneTest {
protected:
    // An inactive object: components added to it wake when it is switched on.
    engine::SceneObject& inactive(const char* name) {
        engine::SceneObject& object = scenes.createObject(name);
        object.setActive(false);
        return object;
    }
};

TEST_F(SceneHelpersTest, ASelfRotaterTurnsFiftyDegreesASecondPerUnitOfSpeedAboutItsLocalAxis) {
    struct Case {
        float speed;
        Vector3 axis;
        float degrees;  // in one second
    };
    // The expected turn is 50 * speed * 1 s: speed -2 gives -100 degrees, so a negative speed
    // turns the other way, and 0.5 gives 25.
    for (const Case& c : {Case{1.0f, Vector3(0, 1, 0), 50.0f}, Case{-2.0f, Vector3(0, 1, 0), -100.0f},
                          Case{0.5f, Vector3(1, 0, 0), 25.0f}}) {
        SCOPED_TRACE(c.speed);
        engine::SceneObject& spinner = inactive("Spinner");
        // Local axes: the parent's turn must not change the axis.
        engine::SceneObject& parent = scenes.createObject("Parent");
        // The parent's quarter turn tips the spinner's local up away from world up. A rotater
        // turning about the world axis would then miss the expected localRotation, which holds
        // nothing but the spin.
        parent.transform().setRotation(engine::euler(0.0f, 0.0f, 90.0f));
        spinner.transform().setParent(&parent.transform(), false);
        SelfRotater& rotater = spinner.addComponent<SelfRotater>();
        rotater.cRotateSpeed = c.speed;
        rotater.cAxis = c.axis;
        spinner.setActive(true);
        step(60);
        EXPECT_NEAR(engine::angleBetween(spinner.transform().localRotation(), engine::angleAxis(c.degrees, c.axis)),
                    0.0f, 0.05f);
        scenes.destroy(parent);
    }
}

TEST_F(SceneHelpersTest, ARandomStartIsAWholeAngleAboutLocalUp) {
    engine::SceneObject& spinner = inactive("Spinner");
    SelfRotater& rotater = spinner.addComponent<SelfRotater>();
    rotater.cIsRandomStart = true;
    // With no speed the random start is the whole rotation. No frame is stepped before the
    // reading, so the angle must be in place once setActive returns.
    rotater.cRotateSpeed = 0.0f;
    spinner.setActive(true);
    const Vector3 angles = engine::eulerAngles(spinner.transform().localRotation());
    EXPECT_NEAR(angles.x, 0.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 0.0f, 1e-3f);
    // Compared with its own rounding, so whichever whole angle was drawn passes.
    EXPECT_NEAR(angles.y, std::round(angles.y), 1e-3f);
}

TEST_F(SceneHelpersTest, ADurationSetterPutsEachTweenAtTheOffsetModuloItsDuration) {
    struct Case {
        float start;
        float simulate;
        float expected[3];  // tweens of Duration 1, 2 and 0
    };
    // The expected time is the remainder of start + simulate: 2.5 + 1.25 = 3.75 leaves 0.75 for
    // Duration 1 and 1.75 for Duration 2. A negative offset keeps its sign, as with std::fmod, and
    // Duration 0 has to give 0, where a plain remainder would be NaN.
    for (const Case& c : {Case{2.5f, 0.0f, {0.5f, 0.5f, 0.0f}}, Case{3.0f, 0.0f, {0.0f, 1.0f, 0.0f}},
                          Case{-0.5f, 0.0f, {-0.5f, -0.5f, 0.0f}}, Case{2.5f, 1.25f, {0.75f, 1.75f, 0.0f}}}) {
        SCOPED_TRACE(::testing::Message() << c.start << " + " << c.simulate);
        engine::SceneObject& flag = inactive("Flag");
        TweenRotation* tweens[3];
        const float durations[3] = {1.0f, 2.0f, 0.0f};
        for (int i = 0; i < 3; ++i) {
            tweens[i] = &flag.addComponent<TweenRotation>();
            tweens[i]->Duration = durations[i];
        }
        DurationSetter& setter = flag.addComponent<DurationSetter>();
        setter.cStartDuration = c.start;
        flag.setActive(true);
        if (c.simulate != 0.0f) setter.simulate(c.simulate);
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(tweens[i]->getTime(), c.expected[i]) << i;
        scenes.destroy(flag);
    }
}

TEST_F(SceneHelpersTest, AUVScrollerScrollsItsOwnCopyOrTheSharedMaterialWrappedIntoOne) {
    for (bool shared : {false, true}) {
        SCOPED_TRACE(shared);
        auto water = std::make_shared<engine::Material>("Water");
        engine::SceneObject& other = scenes.createObject("Other");
        other.addComponent<engine::MeshRenderer>().setSharedMaterial(water);
        engine::SceneObject& pool = inactive("Pool");
        engine::MeshRenderer& renderer = pool.addComponent<engine::MeshRenderer>();
        renderer.setSharedMaterial(water);
        pool.addComponent<UVScroller>().cUseSharedMaterial = shared;
        pool.setActive(true);
        step(60);  // 12.5 textures on each axis
        const Vector2 seen = shared ? water->mainTextureOffset() : renderer.material()->mainTextureOffset();
        EXPECT_NEAR(seen.x, 0.5f, 1e-3f);
        EXPECT_NEAR(seen.y, 0.5f, 1e-3f);
        // One check for both passes: the shared material stays at zero when the pool scrolls its
        // own copy, and must have moved when it is scrolled itself.
        EXPECT_EQ(water->mainTextureOffset() == Vector2(0.0f), !shared);
        step(60 * 60);  // a minute on, still within one texture
        const Vector2 later = pool.getComponent<UVScroller>()->offset();
        EXPECT_LT(later.x, 1.0f);
        EXPECT_GE(later.x, 0.0f);
        // 12.5 textures a second over 61 seconds make 762.5. The tolerance is ten times the
        // earlier one, since rounding adds up over 3660 frames.
        EXPECT_NEAR(later.x, 0.5f, 1e-2f);  // 762.5 textures on
        scenes.destroy(pool);
        scenes.destroy(other);
    }
}

TEST_F(SceneHelpersTest, AMeshUVOffsetShiftsTheObjectsOwnCoordinatesOnce) {
    engine::SceneObject& sign = inactive("Sign");
    engine::MeshFilter& filter = sign.addComponent<engine::MeshFilter>();
    sign.addComponent<MeshUVOffset>().Offset = Vector2(0.5f, 0.0f);
    sign.setActive(true);
    // Three frames tell one shift from a repeated one: adding 0.5 each frame would carry x well
    // past the expected value.
    step(3);
    // Fetched after the shift: if that had changed coordinates shared with this quad, plain would
    // carry the 0.5 too and the comparison would fail.
    const std::vector<Vector2> plain = engine::Mesh::primitive(engine::MeshShape::Quad).uv();
    ASSERT_EQ(filter.mesh().uv().size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(filter.mesh().uv()[i], plain[i] + Vector2(0.5f, 0.0f));
}

TEST_F(SceneHelpersTest, ABrokenWallScattersItsPiecesAndLetsTheBallThroughUntilReset) {
    engine::SceneObject& wall =
        *scenes.instantiate(*engine.library().getTemplate("BlockWall"), {.position = Vector3(0, 0, 10)});
    step();
    // The ray runs from z 5 to z 15 at height 1 and so crosses the wall placed at z 10.
    const auto blocked = [] {
        return engine::Physics::raycast(Vector3(0.0f, 1.0f, 5.0f), Vector3(0, 0, 1), 10.0f, Rumblet::cWallMask)
            .has_value();
    };
    engine::Transform& piece = *wall.transform().find("Block2");
    const Vector3 placed = piece.localPosition();
    ASSERT_TRUE(blocked());
    wall.getComponent<BlockWall>()->invoke();
    step(10);
    EXPECT_FALSE(blocked());
    EXPECT_GT(piece.localPosition().y, placed.y + 1.0f);
    wall.getComponent<BlockWall>()->reset();
    step();
    EXPECT_TRUE(blocked());
    EXPECT_EQ(piece.localPosition(), placed);
    EXPECT_EQ(piece.localRotation(), engine::identityRotation());
}

}  // namespace
}  // namespace tw
