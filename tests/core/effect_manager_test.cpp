/*
 * Drives EffectManager and the pools below it with a component that counts starts in place of real
 * particles. The fixture writes a one-object template, startedManager gives it to all the kinds
 * and steps the engine once so that the pools get built, and the tests then emit and read the
 * counters and positions of the copies. Two tests skip that helper to see a manager whose pools
 * are missing, wholly or for some kinds. The last two work on EffectPool and EffectInstance
 * directly, without a manager.
 */
#include "core/effect_manager.h"

#include "core/effect_pool.h"
#include "engine/base/log.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "tests/engine/scene/scene_files_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

using engine::Vector3;
using ::testing::ElementsAre;

// Counts how often its effect object was switched on, standing in for a
// particle system that restarts on each switch.
class StartCounter : public engine::Component {
public:
    int starts = 0;
    Vector3 startedAt{0.0f};

protected:
    // Keeps the position at the moment of switching on, so a test can tell a pose set before the
    // switch from one set after it.
    void onEnable() override {
        ++starts;
        startedAt = transform().position();
    }
};

class EffectManagerTest : public engine::testing::SceneFilesTest {
protected:
    EffectManagerTest() {
        // The template below names its component by this string, so the type is registered before
        // anything loads Puff.
        engine.components().add<StartCounter>("StartCounter");
        // The root is inactive, so a fresh copy has not been switched on yet and its count starts
        // at 0.
        write("templates", "Puff",
              R"({"root": {"name": "Puff", "active": false, "components": [{"type": "StartCounter"}]}})");
    }

    const engine::Template& puff() { return *engine.library().getTemplate("Puff"); }

    // A manager whose every kind plays the same template, started.
    EffectManager& startedManager() {
        engine::SceneObject& object = scenes.createObject("_EffectManager");
        // Inactive while the list is filled, so the manager cannot start before its kinds have
        // their template.
        object.setActive(false);
        EffectManager& manager = object.addComponent<EffectManager>();
        manager.pfEffectList.assign(EffectManager::cEffectMax, &puff());
        object.setActive(true);
        engine.step();
        return manager;
    }

    // One count per copy, in pool order: {2, 1, 1} means copy 0 was started twice and the other
    // two once.
    static std::vector<int> starts(EffectPool& pool) {
        std::vector<int> counts;
        for (int i = 0; i < pool.capacity(); ++i) {
            counts.push_back(pool.instance(i).object()->getComponent<StartCounter>()->starts);
        }
        return counts;
    }
};

TEST_F(EffectManagerTest, PoolsAreBuiltAtStartWithTheirSizesAllSwitchedOffUnderTheManager) {
    EffectManager& manager = startedManager();
    for (int kind = 0; kind < EffectManager::cEffectMax; ++kind) {
        EffectPool* pool = manager.pool(EffectKind(kind));
        ASSERT_NE(pool, nullptr);
        EXPECT_EQ(pool->capacity(), EffectManager::cPoolSizes[kind]);
        for (int i = 0; i < pool->capacity(); ++i) {
            EXPECT_FALSE(pool->instance(i).isActive());
            EXPECT_EQ(pool->instance(i).object()->transform().parent(), &manager.transform());
        }
    }
    // The sizes written out kind by kind, 15 in all. Changing cPoolSizes means changing this sum
    // too, and a child of the manager that is not a pool copy would also break it.
    EXPECT_EQ(manager.transform().childCount(), 3 + 1 + 2 + 2 + 1 + 1 + 5);
}

TEST_F(EffectManagerTest, FourEmitsUseCopiesInTurnAndTheFourthRestartsTheFirst) {
    EffectManager& manager = startedManager();
    EffectPool& jumps = *manager.pool(EffectKind::Jump);
    // Jump has three copies; these emits fill them at x = 0, 1 and 2.
    for (int i = 0; i < 3; ++i) manager.emit(EffectKind::Jump, Vector3(float(i), 0.0f, 0.0f));
    EXPECT_THAT(starts(jumps), ElementsAre(1, 1, 1));
    // The fourth emit comes round to copy 0, which nothing has switched off. Its count goes from 1
    // to 2 and it moves to x = 9, while copy 1 stays at x = 1.
    manager.emit(EffectKind::Jump, Vector3(9.0f, 0.0f, 0.0f));
    EXPECT_THAT(starts(jumps), ElementsAre(2, 1, 1));
    EXPECT_EQ(jumps.instance(0).object()->getComponent<StartCounter>()->startedAt, Vector3(9.0f, 0.0f, 0.0f));
    EXPECT_EQ(jumps.instance(1).object()->transform().position(), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(jumps.instance(2).isActive());
}

TEST_F(EffectManagerTest, EmitWithRotationSetsThePoseAndASingleCopyRestartsInPlace) {
    EffectManager& manager = startedManager();
    const engine::Quaternion turned = engine::euler(Vector3(0.0f, 90.0f, 0.0f));
    manager.emit(EffectKind::Bomb, Vector3(1.0f, 2.0f, 3.0f), turned);
    manager.emit(EffectKind::Bomb, Vector3(4.0f, 5.0f, 6.0f), turned);
    EffectPool& bombs = *manager.pool(EffectKind::Bomb);
    EXPECT_THAT(starts(bombs), ElementsAre(2));
    const engine::Transform& placed = bombs.instance(0).object()->transform();
    EXPECT_EQ(placed.position(), Vector3(4.0f, 5.0f, 6.0f));
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(placed.rotation(), turned)), 1.0f, 1e-6f);
}

TEST_F(EffectManagerTest, FollowKeepsTheCopyAtTargetPlusOffsetUntilItsEndTime) {
    EffectManager& manager = startedManager();
    engine::SceneObject& ball = scenes.createObject("Pip");
    ball.transform().setPosition(Vector3(1.0f, 1.0f, 1.0f));
    const Vector3 offset(0.0f, -0.2f, 0.0f);
    // The 50s passed as the position must not show: the copy goes to the ball at (1, 1, 1) plus
    // the offset, which is (1, 0.8, 1).
    manager.emitFollow(EffectKind::Snow, Vector3(50.0f), EffectManager::cSnowRotation, ball, offset, 0.1f);
    engine::Transform& snow = manager.pool(EffectKind::Snow)->instance(0).object()->transform();
    EXPECT_EQ(snow.position(), Vector3(1.0f, 0.8f, 1.0f));  // placed inside the call, before switching on
    EXPECT_EQ(snow.sceneObject().getComponent<StartCounter>()->startedAt, Vector3(1.0f, 0.8f, 1.0f));

    std::vector<float> xs;
    for (int frame = 1; frame <= 9; ++frame) {
        ball.transform().setPosition(Vector3(1.0f + float(frame), 1.0f, 1.0f));
        engine.step();  // 1/60 s a frame: the end time passes on the sixth
        xs.push_back(snow.position().x);
    }
    // On frame n the ball is at x = 1 + n. Frames 1 to 5 are followed, giving 2 to 6; frame 6
    // reaches 6/60 = 0.1 s, so the copy stays at 6 while the ball goes on to 10.
    EXPECT_THAT(xs, ElementsAre(2, 3, 4, 5, 6, 6, 6, 6, 6));
    EXPECT_TRUE(snow.sceneObject().activeSelf());  // left on where it was last put
}

TEST_F(EffectManagerTest, FollowOfNoDurationPlacesNothing) {
    EffectManager& manager = startedManager();
    engine::SceneObject& ball = scenes.createObject("Pip");
    ball.transform().setPosition(Vector3(7.0f));
    // The ball stands at (7, 7, 7), so even one follow placement would show in the check below.
    manager.emitFollow(EffectKind::Snow, Vector3(0.0f), EffectManager::cSnowRotation, ball, Vector3(0.0f), 0.0f);
    EXPECT_EQ(manager.pool(EffectKind::Snow)->instance(0).object()->transform().position(), Vector3(0.0f));
}

TEST_F(EffectManagerTest, EmitBeforeThePoolsExistDoesNothingAndLogsOnce) {
    engine::LogCapture log;
    // No step follows, so the manager has not started and has no pools.
    EffectManager& manager = scenes.createObject("_EffectManager").addComponent<EffectManager>();
    manager.emit(EffectKind::Jump, Vector3(0.0f));
    manager.emit(EffectKind::Dash, Vector3(0.0f), engine::identityRotation());
    EXPECT_EQ(manager.pool(EffectKind::Jump), nullptr);
    // Two emits, one through each overload, share a single warning.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains("[EffectManager] emit before the pools are built"));
}

TEST_F(EffectManagerTest, KindWithoutATemplateHasNoPoolAndItsEmitsShowNothing) {
    engine::LogCapture log;
    engine::SceneObject& object = scenes.createObject("_EffectManager");
    EffectManager& manager = object.addComponent<EffectManager>();
    // The list has its entries from construction on, so one kind can be set by index while the
    // others stay without a template.
    manager.pfEffectList[std::size_t(EffectKind::Jump)] = &puff();
    engine.step();
    EXPECT_NE(manager.pool(EffectKind::Jump), nullptr);
    EXPECT_EQ(manager.pool(EffectKind::Ice), nullptr);
    manager.emit(EffectKind::Ice, Vector3(0.0f));
    manager.emit(EffectKind::Max, Vector3(0.0f));
    EXPECT_TRUE(log.contains("[EffectManager] no template for Ice"));
    // One warning for each kind except Jump, given when the pools are built. The exact count also
    // shows that the emits of Ice and Max add none.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), EffectManager::cEffectMax - 1);
}

TEST_F(EffectManagerTest, PoolHandsOutInStrictTurnAndAnEmptyPoolHandsOutNothing) {
    engine::SceneObject& parent = scenes.createObject("Parent");
    EffectPool three(puff(), parent.transform(), 3);
    std::vector<EffectInstance*> handed;
    // Seven requests on three copies go 0, 1, 2, 0, 1, 2, 0, whether or not a copy is in use.
    for (int i = 0; i < 7; ++i) handed.push_back(three.getNext());
    EXPECT_THAT(handed, ElementsAre(&three.instance(0), &three.instance(1), &three.instance(2), &three.instance(0),
                                    &three.instance(1), &three.instance(2), &three.instance(0)));

    EffectPool one(puff(), parent.transform(), 1);
    EXPECT_EQ(one.getNext(), &one.instance(0));
    EXPECT_EQ(one.getNext(), &one.instance(0));
    // getNext just picks the copy and leaves it switched off.
    EXPECT_FALSE(one.instance(0).isActive());

    engine::LogCapture log;
    EffectPool none(puff(), parent.transform(), 0);
    EXPECT_EQ(none.getNext(), nullptr);
    EXPECT_EQ(none.getNext(), nullptr);
    // Building the empty pool and asking it twice gives one warning in total.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
    // The three pools share this parent: 3 + 1 + 0 copies.
    EXPECT_EQ(parent.transform().childCount(), 4);
}

TEST(EffectInstance, CallsOnADestroyedObjectDoNothing) {
    engine::Engine engine;
    engine::SceneObject& object = engine.scenes().createObject("Splash");
    EffectInstance instance(object);
    // The position is applied even though the call switches the object off.
    instance.setActive(false, Vector3(1.0f));
    EXPECT_FALSE(instance.isActive());
    EXPECT_EQ(object.transform().position(), Vector3(1.0f));
    // From here the instance outlives its object: object() turns null, and the calls that would
    // move it or switch it on are ignored.
    engine.scenes().destroy(object);
    instance.setActive(true, Vector3(2.0f));
    instance.setPose(Vector3(2.0f), engine::identityRotation());
    EXPECT_FALSE(instance.isActive());
    EXPECT_EQ(instance.object(), nullptr);
}

}  // namespace
}  // namespace tw
