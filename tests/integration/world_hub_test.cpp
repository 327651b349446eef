/*
 * Loads stage scenes into a whole engine and checks what the hub does while it is created and in
 * its first frames: finding or making the managers it shares with later hubs, deferring the start,
 * answering questions about the stage, and shuffling or timing stage objects. A test loads a
 * scene, steps frames and reads the result from the hub's getters, the scenes and the captured
 * log. A load in Single mode replaces the hub, while managers in the kept scene live on from case
 * to case. So a hub reference holds until the next such load, and some loops put kept objects back
 * themselves.
 */
#include "tests/integration/world_fixture.h"

#include "ball/replay_manager.h"
#include "core/audio_manager.h"
#include "core/effect_manager.h"
#include "engine/base/random_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/render_module.h"
#include "online/ads/ads_manager.h"
#include "screens/ui_manager_ch.h"
#include "screens/ui_manager_hint.h"
#include "ui/ui_manager_2d.h"
#include "ui/ui_manager_window.h"

#include <array>

namespace tw {
namespace {

using testing::WorldTest;

// Counts root objects of the kept scene alone, adding one for each name that matches, so 0 means
// never made and 2 would mean that a later hub made its own copy instead of finding the first.
int keptCopies(const engine::SceneManager& scenes, std::string_view name) {
    int count = 0;
    for (const engine::SceneObject* root : scenes.keptScene().roots()) count += root->name() == name;
    return count;
}

// Loads Stage0012, tutorial stage 1003 and Stage0012 again. The middle load brings in the hint UI,
// which lets the third show that an existing hint UI is found and bound even on a stage that would
// not make one.
TEST_F(WorldTest, TheFirstHubMakesTheManagersAndTheNextFindsThemAndRebindsOnlyTheUIs) {
    World& first = load("Stage0012");
    for (const char* name :
         {"_Audio", "_RumbletManager", "_EffectManager", "UIRoot2D", "UIRootCH", "UIRootWindow", "_AdsManager"}) {
        EXPECT_EQ(keptCopies(engine.scenes(), name), 1) << name;
    }
    EXPECT_EQ(engine.scenes().findObject("UIRootHint"), nullptr) << "made only on tutorial stages or for a hint";
    EXPECT_FALSE(first.isTutorial());
    ASSERT_NE(first.getUI2D(), nullptr);
    ASSERT_NE(first.getUIWindow(), nullptr);
    EXPECT_EQ(first.getUI2D()->getWorld(), &first);
    EXPECT_EQ(first.getUIWindow()->getWorld(), &first);
    EXPECT_EQ(first.getRumblet(), ball());
    EXPECT_NE(first.getFieldObjManager(), nullptr);
    EXPECT_EQ(first.getSequenceData(), &progress());

    // Kept as plain addresses because the first hub is gone after the next load; they are compared
    // and nothing is read through them. The order of the entries has to match the second array
    // below.
    const std::array<const void*, 8> managers = {first.getAudio(),     first.getRumbletManager(), first.getEffect(),
                                                 first.getUI2D(),      first.getUICH(),           first.getUIWindow(),
                                                 first.getAdsManager(), first.getSequenceData()};
    World& tutorial = load(stage(1003));
    EXPECT_EQ(keptCopies(engine.scenes(), "UIRootHint"), 1);
    EXPECT_TRUE(tutorial.isTutorial());

    World& next = load("Stage0012");
    const std::array<const void*, 8> found = {next.getAudio(),      next.getRumbletManager(), next.getEffect(),
                                              next.getUI2D(),       next.getUICH(),           next.getUIWindow(),
                                              next.getAdsManager(), next.getSequenceData()};
    EXPECT_EQ(found, managers);
    for (const char* name : {"_Audio", "UIRoot2D", "UIRootWindow", "UIRootHint", "_AdsManager"}) {
        EXPECT_EQ(keptCopies(engine.scenes(), name), 1) << name;
    }
    // The managers are the same objects as before, so their pointer back to the hub is what must
    // change; left alone it would still name a hub that a later load has replaced.
    EXPECT_EQ(next.getUI2D()->getWorld(), &next);
    EXPECT_EQ(next.getUIWindow()->getWorld(), &next);
    auto* hint = GameUtility::findComponent<UIManagerHint>(engine.scenes(), "UIRootHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getWorld(), &next);
    EXPECT_EQ(hint->getWindow(), next.getUIWindow());
    EXPECT_TRUE(next.isTutorial()) << "a hint UI from an earlier scene is still bound";
}

TEST_F(WorldTest, AManagerWithNoTemplateIsLoggedAndReadsAsAbsent) {
    // The edited scene takes the name Stage0012 in the library, so the load below picks it up.
    // Without the template field the hub still loads, the getter returns null and the log tells
    // which root was missing.
    engine.library().addScene("Stage0012", stage0012WithHub([](nlohmann::json& fields) { fields.erase("pfUIWindow"); }));
    World& hub = load("Stage0012");
    EXPECT_EQ(hub.getUIWindow(), nullptr);
    EXPECT_TRUE(log.contains("[World] no UIRootWindow and no template to make it"));
}

TEST_F(WorldTest, TheFirstFrameStartsTheStageUnlessThereIsNoneOrAStageManagerWill) {
    struct Case {
        int stage;
        bool withStageManager;
        bool starts;
    };
    // Stage 12 alone starts by itself on the second frame, stage 12 beside a stage manager leaves
    // the start to that manager, and -1 has no stage to start. The theme stays Invalid until a
    // start, which is how the checks below tell them apart.
    for (const Case c : {Case{-1, false, false}, Case{12, false, true}, Case{12, true, false}}) {
        SCOPED_TRACE(std::to_string(c.stage) + (c.withStageManager ? " with a stage manager" : ""));
        const std::string scene = stage(c.stage);
        if (c.withStageManager) {
            // The manager's scene has to come first: it is loaded as Single and would unload the
            // stage, which is then added beside it.
            loadScene(StageManager::cSceneName);
            load(scene, engine::LoadMode::Additive);
        } else {
            load(scene);
        }
        World& hub = *world();
        UIManager2D& hud = *hub.getUI2D();
        step();  // the first frame
        EXPECT_EQ(shows(hud, "ButtonMenu"), c.stage != -1);
        // For stage -1 the menu button is already hidden after the first frame, but the lives go
        // with the second, so the two are checked frame by frame.
        EXPECT_TRUE(shows(hud, "Lives"));
        step();
        EXPECT_EQ(hub.getStageTheme() != StageTheme::Invalid, c.starts) << "one frame after the first";
        EXPECT_EQ(shows(hud, "Lives"), c.stage != -1);
        if (c.stage == -1) {
            EXPECT_TRUE(log.contains("[UIManager2D] layout zero"));
        }
        // Half a second more, to catch a start that comes late instead of not at all.
        step(30);
        EXPECT_EQ(hub.getStageTheme() != StageTheme::Invalid, c.starts);
        EXPECT_EQ(log.contains("[World] Stage ID is Invalid"), c.stage <= 0);
        log.clear();
        // The HUD is kept across loads and the case for -1 has hidden both parts, so they are
        // shown again for the next case.
        hud.setMenuButtonVisible(true);
        hud.setLivesVisible(true);
    }
}

TEST_F(WorldTest, TheStageKindAndTheScreenAreAnsweredFromTheStageIDAndTheSizeAtCreation) {
    struct Case {
        int stage;
        int width, height;
        bool home, tutorial, event, shuffle, thin;
    };
    // The rows sit at the edges of the ranges: 1000 and 1010 are tutorial stages while 1011 is
    // not, and 200 and 209 are event stages while 210 is not. Among the event stages tried, 202,
    // 205 and 209 shuffle. For the screen, 2160/1080 is 2.0 and 1500/720 about 2.08, both thin,
    // while 1920/1080 is about 1.78 and is not.
    const Case cases[] = {
        {9999, 1080, 1920, true, false, false, false, false}, {12, 1080, 2160, false, false, false, false, true},
        {1000, 1080, 1920, false, true, false, false, false}, {1010, 1080, 1920, false, true, false, false, false},
        {200, 1080, 1920, false, false, true, false, false},  {201, 1080, 1920, false, false, true, false, false},
        {202, 1080, 1920, false, false, true, true, false},   {204, 1080, 1920, false, false, true, false, false},
        {205, 1080, 1920, false, false, true, true, false},   {209, 1080, 1920, false, false, true, true, false},
        {210, 1080, 1920, false, false, false, false, false}, {1011, 720, 1500, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage));
        // Set before the load because the hub takes the size when it is created; going back to
        // 1080 by 1920 before the checks shows that the answer was stored.
        engine::Input::setScreenSize(c.width, c.height);
        World& hub = load(stage(c.stage));
        engine::Input::setScreenSize(1080, 1920);
        EXPECT_EQ(hub.getStageID(), c.stage);
        EXPECT_EQ(hub.isHome(), c.home);
        EXPECT_EQ(hub.isTutorialStage(), c.tutorial);
        EXPECT_EQ(hub.isEventStage(), c.event);
        EXPECT_EQ(hub.isShuffleStage(), c.shuffle);
        EXPECT_EQ(hub.isThinScreen(), c.thin) << "read at creation, not now";
        EXPECT_FALSE(World::isEventTime());
        EXPECT_EQ(hub.getRouteLength(), 0) << "no stage manager";
        EXPECT_FALSE(hub.isCurrentClearedStage());
    }
}

TEST_F(WorldTest, RebindingABallHoldsItAndSetsTheWaterByItsSkill) {
    World& hub = load("Stage0012");
    step();
    // A copy of Pip's record, so changing its skill in the loop leaves the manager's own data as
    // it is.
    CharaRecord walker = RumbletManager::GetData(RumbletID::Pip);
    auto* water = GameUtility::findComponent<engine::BoxCollider>(engine.scenes(), "Water");
    ASSERT_NE(water, nullptr);
    struct Case {
        SkillID skill;
        bool solidWater;
    };
    for (const Case c : {Case{SkillID::Waterwalk, true}, Case{SkillID::Dash, false}, Case{SkillID::WaterCrash, true}}) {
        SCOPED_TRACE(std::string(enumName(c.skill)));
        auto* body = ball()->getComponent<engine::RigidBody>();
        // Undone in each case so that the rebinding has to make the body kinematic again;
        // otherwise the first case's result would pass for the later ones.
        body->setKinematic(false);
        walker.skill = c.skill;
        ball()->setRumbletData(walker);
        hub.rebindPip(nullptr);  // the scene's "Pip"
        EXPECT_EQ(hub.getRumblet(), ball());
        EXPECT_TRUE(body->isKinematic());
        EXPECT_EQ(body->velocity(), engine::Vector3(0.0f));
        // A collider that is no trigger blocks the ball, so solid water means isTrigger() is
        // false.
        EXPECT_EQ(water->isTrigger(), !c.solidWater);
    }
}

TEST_F(WorldTest, BeforeTheMembersExistTheBallStays) {
    World& hub = load("Stage0012");
    Rumblet* before = ball();
    // No frame has been stepped since the load, so there are no members to swap in; the call still
    // returns true and the scene's own ball stays bound.
    EXPECT_TRUE(hub.adjustRumblet2LastSelected());
    EXPECT_EQ(ball(), before);
    EXPECT_EQ(hub.getRumblet(), before);
}

TEST_F(WorldTest, TheStageSetsTheQualityLevelOnItsFirstFrame) {
    load("Stage0012");
    engine::QualitySettings& quality = engine.get<engine::RenderModule>().quality();
    // Set to another level after the load, so that the 3 below has to come from the first frame.
    quality.setLevel(0);
    step();
    EXPECT_EQ(quality.level(), 3);
}

TEST_F(WorldTest, AWarningIsReportedAsOneAnalyticsEvent) {
    World::InGameWarning("StageManager", "seq_enterScene", "mIsLoading is already true");
    // Calling back() on an empty list is undefined, so an empty record ends the test here.
    ASSERT_FALSE(engine::Analytics::recorded().empty());
    const engine::AnalyticsEvent& event = engine::Analytics::recorded().back();
    EXPECT_EQ(event.name, "WARNING");
    EXPECT_EQ(event.fields, (engine::AnalyticsFields{{"ErrorContents",
                                                      std::string("[StageManager] seq_enterScene: mIsLoading is already true")}}));
}

TEST_F(WorldTest, TheHubSendsTheStageAndTheBallByNameWhenItLoads) {
    load("Stage0012");
    step();
    const engine::AnalyticsEvent expected{"LoadingWorld", {{"StageID", 12}, {"RumbletID", std::string("Pip")}}};
    // Searched for in the whole record, so events recorded before or after it do not matter; name
    // and fields must both match.
    EXPECT_NE(std::find(engine::Analytics::recorded().begin(), engine::Analytics::recorded().end(), expected),
              engine::Analytics::recorded().end());
}

// Four spots under "FieldObj" on a shuffle stage; the start shuffles with
// the two draws given.
TEST_F(WorldTest, AShuffleStagePutsBallAndStarOnDifferentSpotsAndRemovesThem) {
    struct Case {
        int stage;
        std::uint32_t a, b;
        int ballSpot, starSpot;  // -1: the star stays
    };
    // Equal draws must still give two different spots: 1,1 puts the ball on spot 3 and the star on
    // spot 1, and 3,3 gives 0 and 3. Stage 206 takes both draws as well but leaves the star where
    // it was.
    for (const Case c : {Case{205, 1, 1, 3, 1}, Case{205, 3, 3, 0, 3}, Case{205, 0, 2, 0, 2}, Case{206, 1, 1, 3, -1}}) {
        SCOPED_TRACE(std::to_string(c.stage) + " draws " + std::to_string(c.a) + "," + std::to_string(c.b));
        World& hub = load(stage(c.stage));
        engine::SceneObject& field = engine.scenes().createObject("FieldObj");
        std::vector<engine::Ref<engine::SceneObject>> spots;  // Refs: the shuffle destroys two
        std::vector<engine::Vector3> spotAt;
        for (int i = 0; i < 4; ++i) {
            engine::SceneObject& spot = engine.scenes().createObject("Spot" + std::to_string(i), &field.transform());
            // The spots lie at x 0, 2, 4 and 6, so x alone tells which one the ball took. Their
            // positions are copied because the shuffle destroys the spots it uses.
            spot.transform().setPosition(engine::Vector3(2.0f * float(i), 0.5f, 5.0f));
            spot.addComponent<engine::SphereCollider>().setTrigger(true);
            spots.emplace_back(&spot);
            spotAt.push_back(spot.transform().position());
        }
        step();  // the first frame binds the star
        const engine::Vector3 starBefore = hub.getStarPos();
        engine::ScriptedRandomSource draws({c.a, c.b});
        // Installed for the deferred start alone, so draws made while loading cannot use up the
        // script. It is taken out again before the scripted source goes out of scope.
        engine::Random::setSource(&draws);
        step();  // the deferred start
        engine::Random::setSource(nullptr);
        EXPECT_EQ(draws.drawn(), 2u);

        const engine::Vector3 spot = spotAt[std::size_t(c.ballSpot)];
        EXPECT_EQ(ball()->transform().position().x, spot.x);
        EXPECT_EQ(ball()->transform().position().z, spot.z);
        // The star floats 0.8 above its spot: with spots at height 0.5 it ends at 1.3.
        const engine::Vector3 starExpected =
            c.starSpot < 0 ? starBefore
                           : spotAt[std::size_t(c.starSpot)] + engine::Vector3(0, 0.8f, 0);
        EXPECT_EQ(hub.getStarPos(), starExpected);
        for (int i = 0; i < 4; ++i) {
            const engine::Ref<engine::SceneObject>& at = spots[std::size_t(i)];
            // An empty Ref and an object marked destroyed both count as removed. With a starSpot
            // of -1 no index matches it, so on stage 206 just the ball's spot goes.
            EXPECT_EQ(!at || at->isDestroyed(), i == c.ballSpot || i == c.starSpot) << "spot " << i;
        }
    }
}

// What a shuffle stage lacks is warned about and only that step is skipped.
TEST_F(WorldTest, AShuffleWithoutSpotsOrStarWarnsAndDoesTheRest) {
    struct Case {
        bool spots, star;
        const char* warning;
    };
    for (const Case c : {Case{false, true, "[World] shuffle: no spot under FieldObj"},
                         Case{true, false, "[World] shuffle: no Star to move"}}) {
        SCOPED_TRACE(c.warning);
        load(stage(205));
        if (c.spots) {
            engine::SceneObject& field = engine.scenes().createObject("FieldObj");
            for (int i = 0; i < 2; ++i) {
                engine::SceneObject& spot = engine.scenes().createObject("Spot" + std::to_string(i), &field.transform());
                spot.transform().setPosition(engine::Vector3(4.0f * float(i), 0.5f, 5.0f));
                spot.addComponent<engine::SphereCollider>().setTrigger(true);
            }
        }
        // Done before the first frame, which is when the hub binds the star.
        if (!c.star) engine.scenes().destroy(*engine.scenes().findObject("Star"));
        const engine::Vector3 ballBefore = ball()->transform().position();
        log.clear();
        step(2);  // the first frame, then the deferred start
        EXPECT_TRUE(log.contains(c.warning));
        // Both spots have z 5, so comparing z works whichever spot the draw picks.
        EXPECT_EQ(ball()->transform().position().z != ballBefore.z, c.spots) << "the ball moves to a spot if any";
        EXPECT_TRUE(stepUntil([&] { return log.contains("[World] stage 205 starts"); })) << "the start goes on";
    }
}

TEST_F(WorldTest, AMovingGimmickHoldsUntilTheLatestPeriodEnds) {
    struct Case {
        float first, second, gap;  // seconds: the first period, the second, the time between their starts
        float trueUntil;           // seconds after the first start
    };
    // The later call replaces the earlier one, even when it is shorter. In the first case the 5
    // second period would end at 5, but the call at 3 moves the end to 3 + 1 = 4; in the second
    // case 0.5 + 5 = 5.5 outlasts the first period.
    for (const Case c : {Case{5, 1, 3, 4}, Case{1, 5, 0.5f, 5.5f}}) {
        SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
        World& hub = load("Stage0012");
        step();
        hub.setMovingGimmick(c.first);
        EXPECT_TRUE(hub.isMovingGimmick());
        stepSeconds(c.gap);
        hub.setMovingGimmick(c.second);
        // Stops just short of the end: at 60 frames a second, the first case has 180 frames of gap
        // and 57 more, which makes frame 237 of 240. The 6 frames after that cross the end.
        stepSeconds(c.trueUntil - c.gap - 0.05f);
        EXPECT_TRUE(hub.isMovingGimmick());
        stepSeconds(0.1f);
        EXPECT_FALSE(hub.isMovingGimmick());
        // Runs past second 5, where the first case's longer period would have ended, to show that
        // the replaced period has no late effect.
        stepSeconds(2.0f);
        EXPECT_FALSE(hub.isMovingGimmick());
    }
}

}  // namespace
}  // namespace tw
