#include "ball/chara_state.h"
#include "engine/platform/app_info.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/vector_math.h"
#include "screens/ui_manager_ch.h"
#include "stage/scenario_player.h"
#include "tests/home/home_hub_fixture.h"
#include "ui/ui_manager_2d.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

using engine::Vector3;

class HomeAreaEntryTest : public testing::HomeHubTest {
protected:
    HomeAreaEntryTest() {
        bootHub();
        // Offline, the buddy keeper's first visit is five lines long.
        engine::AppInfo::setInternetReachability(engine::NetworkReachability::NotReachable);
        // A keeper who only says goodbye, so the fruits visit ends at once.
        ScenarioPlayer::loadScenarioText("h\nh\nBEGIN,101,,,\nFINISH,,,,\n");
        ball->transform().setPosition({1.0f, 0.5f, 2.0f});
        engine::SceneObject& ok = scenes.createObject("OKButton");
        ok.addComponent<engine::RectTransform>();
        home->mPartyOKButton = &ok.addComponent<UIButtonEX>();
    }

    bool frozen(const Rumblet& which) const { return which.getCharaState() == CharaState::Freeze; }
    UIState uiState() const { return world->getUI2D()->getState(); }

    // Steps until the area is left; a tap a second in ends the visit,
    // further taps read the offline buddy keeper's lines one by one, and in
    // the circle the party window's OK ends it.
    int visit(bool tap = true) {
        step(70);
        int frames = 70;
        while (tap && home->getCurrentArea() != HomeAreaKind::Invalid && frames < 1000) {
            finger.down();
            if (home->getCurrentArea() == HomeAreaKind::Circle) home->mPartyOKButton->enablePress();
            step();
            finger.up();
            step(29);
            frames += 30;
        }
        return frames + stepsUntil([this] { return home->getCurrentArea() == HomeAreaKind::Invalid; }, 300);
    }
};

TEST_F(HomeAreaEntryTest, EachAreaTakesTheBallOutAndPutsItBackAtItsDoor) {
    struct Case {
        HomeAreaKind area;
        Vector3 cameraTarget;
        Vector3 returnSpot;
        const char* visitLine;
    };
    const Case cases[] = {
        {HomeAreaKind::Buddy, {-7.4f, 1.7f, -4.8f}, {-10.0f, 1.5f, -4.0f}, "[HomeStage] buddy shop open (preset -1)"},
        {HomeAreaKind::Fruits, {-8.45f, 1.88f, 7.76f}, {-8.0f, 1.5f, 10.0f}, "[HomeStage] fruits talk finished"},
        {HomeAreaKind::Circle, {2.72f, 3.0f, -2.0f}, {6.7f, 0.9f, -3.7f}, "[HomeStage] buddy circle open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(enumName(c.area));
        home->mLastEmote = 5;
        home->mCircleToPractice = true;
        home->enterShop(c.area, *ball, -1);
        EXPECT_TRUE(frozen(*ball));
        EXPECT_FALSE(shown(*ball));
        EXPECT_EQ(world->getUICH()->getShadowPos(), Vector3(9999.0f, 0.0f, 0.0f));
        EXPECT_EQ(uiState(), UIState::Shop);
        EXPECT_EQ(home->getCurrentArea(), c.area);
        EXPECT_EQ(home->mLastEmote, -1);
        EXPECT_FALSE(home->mCircleToPractice);
        EXPECT_EQ(home->mCameraTargetPos, c.cameraTarget);
        EXPECT_FALSE(home->isAreaVisible());

        step(40);
        EXPECT_GT(lens->fieldOfView(), 36.0f) << "the glide runs";
        EXPECT_LT(engine::distance(camera->getCameraPos(), c.cameraTarget), 1.0f);
        visit(c.area != HomeAreaKind::Fruits);
        EXPECT_TRUE(log.contains(c.visitLine));
        EXPECT_EQ(home->getCurrentArea(), HomeAreaKind::Invalid);
        EXPECT_FALSE(frozen(*ball));
        EXPECT_TRUE(shown(*ball));
        EXPECT_EQ(ball->transform().position(), c.returnSpot);
        EXPECT_EQ(uiState(), UIState::Idle);
        EXPECT_TRUE(home->isAreaVisible());
        EXPECT_EQ(lens->fieldOfView(), 35.0f) << "the camera is back with the ball";
        EXPECT_FALSE(home->mScoreBoardButton->isActive());
        EXPECT_TRUE(log.contains("[HomeStage] area " + std::string(enumName(c.area)) + " left"));
    }
}

// The party window's try button sends the ball to the practice course.
TEST_F(HomeAreaEntryTest, TheCircleLeftToPractiseEndsOnTheCourse) {
    home->enterShop(HomeAreaKind::Circle, *ball, -1);
    step(70);
    home->mCircleToPractice = true;
    visit();
    EXPECT_EQ(ball->transform().position(), Vector3(25.0f, -0.5f, 41.0f));
}

TEST_F(HomeAreaEntryTest, NoAreaGivesTheBallBackWhereItWas) {
    for (HomeAreaKind none : {HomeAreaKind::Invalid, HomeAreaKind::Route}) {
        SCOPED_TRACE(enumName(none));
        home->setCameraTarget({1.0f, 1.0f, 1.0f}, engine::identityRotation());
        home->enterShop(none, *ball, -1);
        EXPECT_EQ(home->mCameraTargetPos, Vector3(1.0f, 1.0f, 1.0f));
        EXPECT_EQ(home->getCurrentArea(), none);
        const int frames = stepsUntil([this] { return !frozen(*ball); });
        EXPECT_EQ(home->getCurrentArea(), HomeAreaKind::Invalid);
        EXPECT_NEAR(frames / 60.0f, 1.4f, 0.05f);
        EXPECT_FALSE(frozen(*ball));
        EXPECT_TRUE(shown(*ball));
        EXPECT_EQ(ball->transform().position(), Vector3(1.0f, 0.5f, 2.0f));
    }
}

// The circle may load new members: the ball put back is the one the world
// holds then, while the camera reset is the one taken at the entry.
TEST_F(HomeAreaEntryTest, ABallReplacedMidVisitIsTheOnePutBack) {
    home->enterShop(HomeAreaKind::Circle, *ball, -1);
    step(70);
    Rumblet& member = makeBall("Member");
    member.setFreeze(true);
    member.setVisible(false);
    world->rebindPip(&member);
    visit();
    // The party screen itself may have picked the leader's ball since.
    Rumblet* held = world->getRumblet();
    ASSERT_NE(held, nullptr);
    EXPECT_FALSE(frozen(*held));
    EXPECT_TRUE(shown(*held));
    EXPECT_EQ(held->transform().position(), Vector3(6.7f, 0.9f, -3.7f));
    if (held != ball) {
        EXPECT_TRUE(frozen(*ball)) << "the old ball stays out of play";
    }
    EXPECT_EQ(lens->fieldOfView(), 35.0f);
}

}  // namespace
}  // namespace tw
