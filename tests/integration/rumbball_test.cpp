#include "app/demo_module.h"
#include "ball/rumbball.h"
#include "bosses/tobichili_kun.h"
#include "engine/audio/audio_module.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/vector_math.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_module.h"
#include "engine/scene/component_hooks.h"
#include "tests/integration/world_fixture.h"

#include <algorithm>
#include <cmath>

namespace tw::testing {

// The capsule demo's scene without its driver: the capsule at home above
// its ramp, the floor it lands on tagged "HomeObj".
class RumbballTest : public WorldTest {
protected:
    RumbballTest() { engine.add<app::DemoModule>(); }

    Rumbball& capsule() {
        load("home_capsule");
        engine.scenes().destroy(*engine.scenes().findObject("CapsuleDemo"));
        EXPECT_TRUE(stepUntil([&] { return ball() != nullptr && world()->getRumblet() != nullptr; }));
        step();
        Rumbball* found = GameUtility::findComponent<Rumbball>(engine.scenes(), "BuddyShop/Rumbball");
        if (!found) throw std::runtime_error("no capsule");
        recorder().clear();
        return *found;
    }
    engine::AudioRecorder& recorder() { return engine.get<engine::AudioModule>().kit().recorder(); }
    int plays(const std::string& effect) {
        const std::vector<std::string> lines = recorder().lines();
        return int(std::count_if(lines.begin(), lines.end(),
                                 [&](const std::string& l) { return l.starts_with("play " + effect + " "); }));
    }
    bool heard(const std::string& line) {
        const std::vector<std::string> lines = recorder().lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    static void touch(Rumbball& c, engine::SceneObject& other) {
        const engine::ContactPoint contact{.point = c.getPos(), .normal = {0, 1, 0}};
        engine::Collision collision;
        collision.object = &other;
        collision.contacts = std::span<const engine::ContactPoint>(&contact, 1);
        engine::ComponentHooks::onCollisionEnter(c, collision);
    }
    engine::SceneObject& named(const char* path) { return *engine.scenes().findObject(path); }
    TobichiliKun& half(Rumbball& c, const char* name) {
        return *c.transform().find(name)->sceneObject().getComponent<TobichiliKun>();
    }
};

namespace {

TEST_F(RumbballTest, OnlyARollingCapsuleSoundsItsBouncesAndTheFloorEndsTheRoll) {
    Rumbball& c = capsule();
    engine::SceneObject& ramp = named("BuddyShop/Ramp");
    engine::SceneObject& floor = named("BuddyShop/Floor");
    touch(c, ramp);
    EXPECT_EQ(plays("Jump00"), 0) << "silent before the release";
    c.invoke();
    EXPECT_TRUE(c.isAvailable());
    touch(c, ramp);
    touch(c, ramp);
    EXPECT_EQ(plays("Jump00"), 2);
    touch(c, floor);
    EXPECT_FALSE(c.isAvailable());
    touch(c, ramp);
    EXPECT_EQ(plays("Jump00"), 2) << "silent after landing";
    c.bang();
    EXPECT_TRUE(heard("pitch Jump00 0"));
}

TEST_F(RumbballTest, ReleasedItFallsBouncesOffTheRampAndLandsOnTheFloorAgainAfterAReset) {
    Rumbball& c = capsule();
    for (int draw = 0; draw < 2; ++draw) {
        SCOPED_TRACE(draw);
        c.reset();
        EXPECT_EQ(c.getPos(), c.mHomePosition);
        step();  // put home a step before its release: no speed from the move
        c.invoke();
        ASSERT_TRUE(stepUntil([&] { return !c.isAvailable(); }, 900));
        EXPECT_GE(plays("Jump00"), 1);
        EXPECT_GT(c.getPos().x, -13.0f) << "rolled off the ramp";
        c.setInnerChara(RumbletID::Tora, DecorID::Invalid);
        ASSERT_NE(c.getInner(), nullptr);
        c.bang();
        stepSeconds(5.0f);
        recorder().clear();
    }
}

}  // namespace
}  // namespace tw::testing
