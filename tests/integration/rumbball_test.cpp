/*
 * Exercises the shop capsule: its roll down the ramp, its sounds, the figure placed inside, the
 * burst and the reset. The fixture loads the demo scene and removes the object that would drive
 * it, so the tests call the capsule themselves. The usual path is invoke() to release it, a floor
 * contact to end the roll, setInnerChara() to fill it, bang() to open it and reset() to bring it
 * home. Sounds are checked through the audio recorder's text lines, warnings through the log.
 */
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

    // Can be called more than once in a test, as the figure comparison does. The log is cleared
    // before the load so that the awaited line comes from this load and not an earlier one, and
    // the recorder is cleared at the end so that sound counts start at zero.
    Rumbball& capsule() {
        log.clear();
        load("home_capsule");
        engine.scenes().destroy(*engine.scenes().findObject("CapsuleDemo"));
        EXPECT_TRUE(stepUntil([&] { return log.contains("[World] members loaded"); }));
        Rumbball* found = GameUtility::findComponent<Rumbball>(engine.scenes(), "BuddyShop/Rumbball");
        if (!found) throw std::runtime_error("no capsule");
        recorder().clear();
        return *found;
    }
    engine::AudioRecorder& recorder() { return engine.get<engine::AudioModule>().kit().recorder(); }
    // The space after the effect name keeps a longer name with the same beginning out of the
    // count.
    int plays(const std::string& effect) {
        const std::vector<std::string> lines = recorder().lines();
        return int(std::count_if(lines.begin(), lines.end(),
                                 [&](const std::string& l) { return l.starts_with("play " + effect + " "); }));
    }
    bool heard(const std::string& line) {
        const std::vector<std::string> lines = recorder().lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Delivers a contact straight to the collision hook, without physics, so a test decides
    // exactly what is touched and how often. The span points at a local contact, which is valid
    // only until this function returns.
    static void touch(Rumbball& c, engine::SceneObject& other) {
        const engine::ContactPoint contact{.point = c.getPos(), .normal = {0, 1, 0}};
        engine::Collision collision;
        collision.object = &other;
        collision.contacts = std::span<const engine::ContactPoint>(&contact, 1);
        engine::ComponentHooks::onCollisionEnter(c, collision);
    }
    engine::SceneObject& named(const char* path) { return *engine.scenes().findObject(path); }
    RumbletManager& characters() { return *world()->getRumbletManager(); }
    void loaded(RumbletID id) {
        (void)characters().loadRumbletObj(id);
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(stepUntil([&] { return characters().hasRumbletObj(id); }));
    }
    // Any template stands in for a decoration's.
    void decorLoaded(DecorID decor) {
        // The list is indexed by the enum's value. The tests later find the worn object under the
        // name of this template, "Candy".
        characters().DecorList[std::size_t(decor)] = engine.library().getTemplate("Candy");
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
    const std::vector<std::string> lines = recorder().lines();
    // Both bounces must set a volume and a pitch, hence two matching lines per setting. The filter
    // accepts either value for either setting. A line such as "pitch Jump00 0", which bang()
    // causes, has no '#' and would not match.
    for (const char* set : {"volume Jump00 #", "pitch Jump00 #"}) {
        const auto sets = std::count_if(lines.begin(), lines.end(), [set](const std::string& l) {
            return l.starts_with(set) && (l.ends_with(" 0.5") || l.ends_with(" -10"));
        });
        EXPECT_EQ(sets, 2) << set;
    }
    // The floor contact ends the roll, so the ramp contact after it must leave the count at 2.
    touch(c, floor);
    EXPECT_FALSE(c.isAvailable());
    touch(c, ramp);
    EXPECT_EQ(plays("Jump00"), 2) << "silent after landing";
    c.bang();
    EXPECT_TRUE(heard("pitch Jump00 0"));
}

TEST_F(RumbballTest, ReleasedItFallsBouncesOffTheRampAndLandsOnTheFloorAgainAfterAReset) {
    Rumbball& c = capsule();
    // The second pass shows that a capsule already landed, burst and emptied can be drawn again.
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
        // Without this the first draw's bounces would satisfy the second draw's check.
        recorder().clear();
    }
}

TEST_F(RumbballTest, AFigureInsideRollsWithTheCapsuleWithoutPushingIt) {
    // Positions after each physics step; frames and steps may fall differently.
    std::vector<engine::Vector3> path[2];
    // The flag doubles as the array index: path[0] is the empty capsule, path[1] the one with a
    // figure. Each pass reloads the scene, so both start alike.
    for (const bool withFigure : {false, true}) {
        Rumbball& c = capsule();
        if (withFigure) {
            c.setInnerChara(RumbletID::Tora, DecorID::Invalid);
            ASSERT_NE(c.getInner(), nullptr);
        }
        c.invoke();
        path[withFigure].push_back(c.getPos());
        for (int frame = 0; frame < 240; ++frame) {
            step();
            // A frame without a physics step leaves the position as it was. Dropping repeats makes
            // the lists comparable step by step, however steps fall into frames.
            if (path[withFigure].empty() || path[withFigure].back() != c.getPos()) path[withFigure].push_back(c.getPos());
            if (withFigure) {
                // The figure must stay centred in the capsule while it rolls.
                EXPECT_NEAR(engine::distance(c.getInner()->transform().position(), c.getPos()), 0.0f, 1e-4f);
            }
        }
        EXPECT_FALSE(c.isAvailable());
    }
    // The same steps with or without it; the two runs may end a step apart.
    const std::size_t steps = std::min(path[0].size(), path[1].size());
    // Guards against a comparison of nearly empty lists, which would pass without proving
    // anything.
    ASSERT_GT(steps, 100u);
    path[0].resize(steps);
    path[1].resize(steps);
    // Exact equality is intended: even a slight push from the figure's body would make the
    // positions drift apart.
    EXPECT_EQ(path[0], path[1]);
}

TEST_F(RumbballTest, ABurstScattersBothHalvesAndDropsTheFigureFacingTheCamera) {
    Rumbball& c = capsule();
    c.invoke();
    ASSERT_TRUE(stepUntil([&] { return !c.isAvailable(); }, 900));
    c.setInnerChara(RumbletID::Tora, DecorID::Invalid);
    // Held by Ref so that the figure can be followed on its own after the burst.
    const engine::Ref<engine::SceneObject> figure(c.getInner());
    ASSERT_TRUE(figure);
    c.bang();
    EXPECT_NEAR(engine::eulerAngles(figure->transform().rotation()).y, 80.0f, 1e-3f);
    EXPECT_EQ(figure->transform().localScale(), engine::Vector3(1.0f));
    // Inside the capsule the body is kinematic; the burst must hand it to physics or it would hang
    // in the air.
    EXPECT_FALSE(figure->getComponent<engine::RigidBody>()->isKinematic());
    const float from = figure->transform().position().y;
    stepSeconds(1.0f);
    EXPECT_LT(figure->transform().position().y, from - 0.1f) << "it falls out";
    // The expected height is the floor's level, 2, plus the radius of a medium ball, so the figure
    // rests on the floor and not in it.
    EXPECT_NEAR(figure->transform().position().y, 2.0f + CharaRecord::getRadius(BallSize::Medium), 0.05f)
        << "onto the floor";
    EXPECT_NE(c.transform().find("Above")->localPosition(), engine::Vector3(0, 0.5f, 0)) << "both halves fly off";
    EXPECT_NE(c.transform().find("Below")->localPosition(), engine::Vector3(0, -0.5f, 0));
    // This comes on top of the second already stepped, so the halves are past their flight time
    // and must be hidden.
    stepSeconds(TobichiliKun::cFlightTime);
    EXPECT_FALSE(c.transform().find("Above")->sceneObject().activeSelf());
    // The reset has to undo both effects of the burst: the hidden halves and their scattered
    // positions.
    c.reset();
    EXPECT_TRUE(c.transform().find("Above")->sceneObject().activeSelf());
    EXPECT_EQ(c.transform().find("Above")->localPosition(), engine::Vector3(0, 0.5f, 0));
}

TEST_F(RumbballTest, TheFigureAndItsDecorationAreScaledBySizeAndABackHatTiltsBack) {
    Rumbball& c = capsule();
    struct Case {
        RumbletID chara;
        DecorID decor;
        float figureScale;
        float decorScale;
        bool tilted;
    };
    // In each case the figure's scale times the decoration's is 0.5: for Tora 0.5 / 0.7 is about
    // 0.714, and 0.714 x 0.7 = 0.5. The Kero rows show that the tilt needs both the right
    // character and a hat: the same hat on Tora stays level, as do wings on Kero.
    for (const Case& k : {Case{RumbletID::Gao_White, DecorID::Hat_Santa, 0.5f / 0.9f, 0.9f, false},
                          Case{RumbletID::Tora, DecorID::Hat_Santa, 0.5f / 0.7f, 0.7f, false},
                          Case{RumbletID::Kero, DecorID::Hat_Santa, 1.0f, 0.5f, true},
                          Case{RumbletID::Kero, DecorID::AngelWing, 1.0f, 0.5f, false}}) {
        SCOPED_TRACE(std::string(enumName(k.chara)) + " " + std::string(enumName(k.decor)));
        loaded(k.chara);
        decorLoaded(k.decor);
        c.setInnerChara(k.chara, k.decor);
        engine::SceneObject* figure = c.getInner();
        ASSERT_NE(figure, nullptr);
        EXPECT_NEAR(figure->transform().localScale().x, k.figureScale, 1e-5f);
        EXPECT_EQ(figure->transform().localPosition(), engine::Vector3(0.0f));
        // The figure is for show only: it has no ball behaviour and its body does not move by
        // itself.
        EXPECT_EQ(figure->getComponent<Rumblet>(), nullptr);
        EXPECT_TRUE(figure->getComponent<engine::RigidBody>()->isKinematic());
        engine::Transform* worn = figure->transform().find("Candy");
        ASSERT_NE(worn, nullptr);
        EXPECT_FLOAT_EQ(worn->localScale().x, k.decorScale);
        // A pitch of 280 degrees equals -80. The comparison yields a bool, so one line checks both
        // tilted and level cases.
        EXPECT_EQ(std::abs(engine::eulerAngles(worn->localRotation()).x - 280.0f) < 1e-3f, k.tilted);
        // The figure is removed, and a step run, before the next case places its own.
        c.reset();
        step();
    }
}

TEST_F(RumbballTest, AResetRemovesOnlyTheFigureItTracksAndKeepsTheRelease) {
    Rumbball& c = capsule();
    c.setInnerChara(RumbletID::Tora, DecorID::Invalid);
    const engine::Ref<engine::SceneObject> first(c.getInner());
    // A second call replaces the tracked figure without removing the first, so the reset can reach
    // only the second.
    c.setInnerChara(RumbletID::Tora, DecorID::Invalid);
    const engine::Ref<engine::SceneObject> second(c.getInner());
    c.invoke();
    c.reset();
    step();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    // The reset does not take back invoke(): the capsule still counts as released.
    EXPECT_TRUE(c.isAvailable());
}

TEST_F(RumbballTest, AMissingDecorationOrCharacterIsLeftOutWithAWarning) {
    Rumbball& c = capsule();
    // No template was put in the list for this decoration, so the figure must appear without it,
    // with a warning and not a failure.
    c.setInnerChara(RumbletID::Tora, DecorID::Hat_Crown);
    ASSERT_NE(c.getInner(), nullptr);
    EXPECT_EQ(c.getInner()->transform().find("Candy"), nullptr);
    EXPECT_TRUE(log.contains("[Rumbball] decoration Hat_Crown is not loaded: the figure goes without it"));
    c.reset();
    step();
    // A missing character differs from a missing decoration: there is nothing to show, so
    // getInner() stays null.
    c.setInnerChara(RumbletID::Zou_Ancient, DecorID::Invalid);
    EXPECT_EQ(c.getInner(), nullptr);
    EXPECT_TRUE(log.contains("[Rumbball] no template of Zou_Ancient: no figure"));
}

TEST_F(RumbballTest, ItsLooksSetTheMaterialsOfBothHalves) {
    Rumbball& c = capsule();
    const auto& assets = engine.get<engine::RenderModule>().assets();
    const auto gold = assets.material("CapsuleGold");
    const auto red = assets.material("CapsuleRed");
    // The first argument goes to the upper half and the second to the lower; two different
    // materials make a mix-up visible.
    c.setAsGolden(red, gold);
    EXPECT_EQ(c.transform().find("Above")->sceneObject().getComponent<engine::MeshRenderer>()->sharedMaterial(), red);
    EXPECT_EQ(c.transform().find("Below")->sceneObject().getComponent<engine::MeshRenderer>()->sharedMaterial(), gold);
}

}  // namespace
}  // namespace tw::testing
