/*
 * Checks which engine the static facades (Time, Input, Physics) speak for when several are alive.
 * The newest living engine is current, destroying it hands the role back to the one before, and a
 * step lends the role to its own engine until it returns. The last tests cover facades with no
 * engine at all and modules looked up by type.
 */
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

// An engine with one box at x, so a ray down at x hits only in this engine.
struct Stage {
    // The engine member is built before this body runs and is by then the current one.
    explicit Stage(float x) {
        SceneObject& box = engine.scenes().createObject("Box");
        box.transform().setPosition({x, 0.0f, 0.0f});
        box.addComponent<BoxCollider>();
    }
    // Casts from height 5 straight down for 10 units, through the box at height 0. It goes through
    // the Physics facade, so it asks whichever engine is current, not necessarily this stage's
    // own.
    bool hitsBelow(float x) const { return Physics::raycast({x, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f).has_value(); }
    Engine engine;
};

TEST(CurrentEngine, ANewEngineComesAndGoesWithoutDisturbingTheOthers) {
    auto first = std::make_unique<Stage>(0.0f);
    // Three steps here against one in the second engine, so frameCount() also tells which clock is
    // being read.
    for (int i = 0; i < 3; ++i) first->engine.step();
    auto second = std::make_unique<Stage>(10.0f);
    second->engine.step();
    EXPECT_EQ(Engine::current(), &second->engine);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_TRUE(second->hitsBelow(10.0f));
    EXPECT_FALSE(second->hitsBelow(0.0f));

    {
        Stage third(20.0f);
        EXPECT_EQ(Engine::current(), &third.engine);
        EXPECT_EQ(Time::frameCount(), 0);
        EXPECT_TRUE(third.hitsBelow(20.0f));
    }
    EXPECT_EQ(Engine::current(), &second->engine);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_TRUE(second->hitsBelow(10.0f));

    // Destroying the newest engine must bring back the first with its own clock, still at 3, and
    // its own box.
    second.reset();
    EXPECT_EQ(Engine::current(), &first->engine);
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_TRUE(first->hitsBelow(0.0f));
    EXPECT_FALSE(first->hitsBelow(10.0f));
}

// An older engine's frame reads its own clock even while a newer one is alive.
class FrameReader : public Component {
public:
    std::int64_t seen = -1;

protected:
    void update() override { seen = Time::frameCount(); }
};

TEST(CurrentEngine, AStepMakesItsEngineCurrentForItsDuration) {
    Engine older;
    // The reader lives in the older engine, which stops being current as soon as `newer` is built.
    FrameReader& reader = older.scenes().createObject("Reader").addComponent<FrameReader>();
    Engine newer;
    for (int i = 0; i < 4; ++i) newer.step();
    older.step();
    // Reads 1, the older engine's first frame; 4 would mean that the update had read the newer
    // clock.
    EXPECT_EQ(reader.seen, 1);
    EXPECT_EQ(Engine::current(), &newer);
}

TEST(CurrentEngine, WithNoEngineTheFacadesLogAndReadNeutral) {
    // Holds only if no engine is left from an earlier test, since the current engine is shared by
    // the whole process.
    ASSERT_EQ(Engine::current(), nullptr);
    LogCapture log;
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::screenWidth(), 1080);
    EXPECT_FALSE(Physics::raycast({0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f));
    EXPECT_EQ(Physics::gravity(), Physics::cDefaultGravity);
    EXPECT_TRUE(log.contains("[Time] no engine; reading an idle clock"));
    EXPECT_TRUE(log.contains("[Input] touchCount: no engine"));
    EXPECT_TRUE(log.contains("[Physics] raycast: no engine"));
}

TEST(CurrentEngine, ModulesAreFoundByTypeAndAddedOnce) {
    class Extra : public EngineModule {
    public:
        // Registers itself when built and leaves again in its destructor. add<Extra>(7) passes the
        // engine ahead of the caller's own arguments.
        explicit Extra(Engine& engine, int value) : mEngine(engine), value(value) { mEngine.addModule(*this); }
        ~Extra() override { mEngine.removeModule(*this); }
        Engine& mEngine;
        int value;
    };
    Engine engine;
    EXPECT_NE(engine.find<PhysicsModule>(), nullptr);
    EXPECT_EQ(engine.find<Extra>(), nullptr);
    Extra& extra = engine.add<Extra>(7);
    EXPECT_EQ(&engine.get<Extra>(), &extra);

    LogCapture log;
    // A second add of the same type returns the module already there and logs an error; the 8 is
    // dropped, so the value stays 7.
    EXPECT_EQ(&engine.add<Extra>(8), &extra);
    EXPECT_EQ(extra.value, 7);
    EXPECT_EQ(log.count(LogLevel::Error), 1);

    SceneObject& object = engine.scenes().createObject("Holder");
    Component& component = object.addComponent<FrameReader>();
    // A component reaches the engine, and through it the modules, by way of its own object,
    // without asking for the current engine.
    EXPECT_EQ(&component.engine(), &engine);
    EXPECT_EQ(&component.module<Extra>(), &extra);
}

}  // namespace
}  // namespace engine
