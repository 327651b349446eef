#include "home/home_stage.h"
#include "screens/ui_manager_ch.h"
#include "stage/obj_param.h"
#include "stage/field_obj_manager.h"
#include "tests/integration/rumblet_fixture.h"
#include "toys/toy_base.h"

#include <vector>

namespace tw::testing {
namespace {

using RumbletStatesTest = RumbletPlayTest;

// Each change runs the old state's exit and the new one's entry action; what
// they show reads in the HUD's lines, some of them a fifth of a second on.
TEST_F(RumbletStatesTest, EachStateChangeRunsItsExitAndEntryActions) {
    struct Row {
        std::vector<CharaState> path;  // the last change is the one checked
        std::vector<const char*> shown;
        std::vector<const char*> notShown;
    };
    const std::vector<Row> rows = {
        {{CharaState::Aim}, {"[UIManager2D] layout zero"}, {}},
        {{CharaState::Aim, CharaState::Charge}, {}, {"gauge hidden", "shoot buttons out"}},
        {{CharaState::Aim, CharaState::Charge, CharaState::Aim}, {"[UIManager2D] gauge hidden"}, {"shoot buttons out"}},
        {{CharaState::Aim, CharaState::Charge, CharaState::Idle},
         {"[UIManager2D] gauge hidden", "[UIManager2D] shoot buttons out"},
         {}},
        {{CharaState::Aim, CharaState::Charge, CharaState::ShootWaiting}, {"[UIManager2D] shoot buttons out"}, {"gauge hidden"}},
        {{CharaState::Shoot, CharaState::Idle}, {"[UIManager2D] layout three"}, {}},
        {{CharaState::Shoot, CharaState::Hell}, {}, {"layout three"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(enumName(row.path.back()));
        Rumblet& b = ready();
        UIManager2D& hud = *world()->getUI2D();
        hud.setGaugeVisible(true);
        for (std::size_t i = 0; i + 1 < row.path.size(); ++i) b.setCharaState(row.path[i]);
        log.clear();
        b.setCharaState(row.path.back());
        stepSeconds(0.25f);
        for (const char* line : row.shown) EXPECT_TRUE(log.contains(line)) << line;
        for (const char* line : row.notShown) EXPECT_FALSE(log.contains(line)) << line;
        EXPECT_EQ(b.getLastState(), row.path.size() > 1 ? row.path[row.path.size() - 2] : CharaState::Idle);
    }
}

TEST_F(RumbletStatesTest, AimingShowsThePlaneUnderTheBallAndLeavingHidesIt) {
    Rumblet& b = ready();
    const UIManagerCH& ch = *world()->getUICH();
    b.setCharaState(CharaState::Aim);
    ASSERT_NE(ch.getRumbletPlane(), nullptr);
    EXPECT_TRUE(ch.getRumbletPlane()->activeSelf());
    EXPECT_EQ(ch.getRumbletPlane()->transform().position(), b.getPos());
    EXPECT_FALSE(b.getShotPath().empty());
    b.setCharaState(CharaState::Charge);
    EXPECT_FALSE(ch.getRumbletPlane()->activeSelf());
}

TEST_F(RumbletStatesTest, IdleAgainRunsBothActionsAndRestartsTheStateClock) {
    Rumblet& b = ready();
    engine::SceneObject& toy = box("Toy", "Toy", 11, b.getPos(), {1, 1, 1}, true);
    ToyBase& base = toy.addComponent<ToyBase>();
    (void)base.startBind(b, -1, -1);
    step(30);
    ASSERT_GT(b.getStateTime(), 0.4f);
    b.setCharaState(CharaState::Idle);
    EXPECT_EQ(b.getStateTime(), 0.0f);
    EXPECT_FALSE(base.isBound());  // the toys are released on entering Idle
    EXPECT_EQ(b.getLastPos(), b.getPos());
}

TEST_F(RumbletStatesTest, FreezingOffFromARollPutsTheBallAtRestWithItsButtons) {
    Rumblet& b = ready();
    roll(b, {2, 0, 0});
    const float distance = progress().getTotalDistance();
    step(20);
    log.clear();
    b.setFreeze(false);
    EXPECT_TRUE(b.isCharaState(CharaState::Idle));
    EXPECT_TRUE(log.contains("[UIManager2D] layout three"));
    EXPECT_GT(progress().getTotalDistance(), distance);
}

TEST_F(RumbletStatesTest, ATutorialStageOpensItsHintOnIdleUntilItsBitIsSet) {
    struct Case {
        int stage;
        std::uint64_t preset;
        const char* hint;  // nullptr: none
    };
    // A hint stays open until closed, and none opens over it: the ones that open go last.
    for (const Case& c : {Case{1001, 2, nullptr}, Case{1003, 0, nullptr}, Case{1005, 0, "Tutorial_Angle"}}) {
        SCOPED_TRACE(c.stage);
        load(stage(c.stage));
        progress().setProgress(c.preset);
        // The angle hint freezes the ball the moment it comes to rest.
        ASSERT_TRUE(stepUntil([&] {
            return ball() && (ball()->isCharaState(CharaState::Idle) || ball()->isCharaState(CharaState::Freeze));
        }));
        if (c.hint) {
            EXPECT_TRUE(log.contains(std::string("[UIManagerHint] hint ") + c.hint + " shown"));
            EXPECT_TRUE(ball()->isCharaState(CharaState::Freeze));
        } else {
            EXPECT_FALSE(log.contains("[UIManagerHint] hint Tutorial_Shot shown"));
            EXPECT_FALSE(log.contains("[UIManagerHint] hint Tutorial_Angle shown"));
        }
        log.clear();
    }
}

TEST_F(RumbletStatesTest, ComingToRestFacesTheWayTheBallRolledAndKeepsItsHeadingWhenItHadNone) {
    struct Case {
        engine::Vector3 velocity;
        float yaw;
    };
    for (const Case& c : {Case{{3, 0, 0}, 90.0f}, Case{{0, -3, 0}, 70.0f}, Case{{0, 0, -2}, 180.0f}}) {
        SCOPED_TRACE(c.yaw);
        Rumblet& b = ready();
        b.setShootRotate(engine::angleAxis(70.0f, engine::Vector3(0, 1, 0)));
        roll(b, c.velocity);
        b.standup();
        EXPECT_NEAR(engine::eulerAngles(b.getShootRotate()).y, c.yaw, 1e-3f);
    }
}

TEST_F(RumbletStatesTest, ARecordThatIsNotOwnedIsReadFromTheTableWithAWarning) {
    Rumblet& b = ready();
    b.setRumbletData(RumbletManager::GetData(RumbletID::Gao_Red));
    ASSERT_FALSE(progress().isOwned(RumbletID::Gao_Red));
    b.reloadRumbletData();
    EXPECT_TRUE(log.contains("[Rumblet] Gao_Red is not owned"));
    EXPECT_EQ(b.getRumbletData(), RumbletManager::GetData(RumbletID::Gao_Red));
}

TEST_F(RumbletStatesTest, ThePhysicsStepPlacesTheShadowAndTheGoalMarkerOnlyForClairvoyance) {
    for (const SkillID skill : {SkillID::Dash, SkillID::Clairvoyance}) {
        SCOPED_TRACE(enumName(skill));
        Rumblet& b = ready();
        CharaRecord record = b.getRumbletData();
        record.skill = skill;
        b.setRumbletData(record);
        UIManagerCH& ch = *world()->getUICH();
        ch.updateStarTarget(0, 0);
        b.setPos(b.getPos() + engine::Vector3(1, 0, 0));  // held still at rest
        step(3);
        EXPECT_EQ(ch.getShadowPos(), b.getPos());
        EXPECT_FLOAT_EQ(ch.getShadowSize(), b.getRadius() + Rumblet::cShadowMargin);
        EXPECT_EQ(ch.getStarTarget() != engine::Vector2(0.0f), skill == SkillID::Clairvoyance);
    }
}

TEST_F(RumbletStatesTest, AHomeObjectHoldsTheBallAndOpensItsShopOrAdventure) {
    struct Case {
        int param;
        HomeAreaKind area;
        CharaState state;
    };
    for (const Case& c : {Case{2, HomeAreaKind::Fruits, CharaState::Freeze}, Case{5, HomeAreaKind::Route, CharaState::Freeze},
                          Case{9, HomeAreaKind::Invalid, CharaState::Shoot}}) {
        SCOPED_TRACE(c.param);
        progress().setProgress(hintProgressBit(HintType::Tutorial_Home));
        HomeStage::mNoticeShownOnce = true;  // the news board would hold the ball
        load("HomeStage");
        ASSERT_TRUE(stepUntil([&] { return ball() && ball()->isCharaState(CharaState::Idle); }));
        Rumblet& b = *ball();
        roll(b, {1, 0, 0});
        engine::SceneObject& shop = box("Shop", "HomeObj", 11, b.getPos(), {1, 1, 1}, true);
        shop.addComponent<ObjParam>().Param = c.param;
        b.touchOverlaps();
        EXPECT_TRUE(b.getBody()->isKinematic());
        EXPECT_EQ(world()->getHomeStage()->getCurrentArea(), c.area);
        EXPECT_EQ(b.getCharaState(), c.state);
    }
}

}  // namespace
}  // namespace tw::testing
