#include "home/home_stage.h"
#include "engine/base/time.h"

#include "core/game_utility_scene.h"
#include "tests/integration/interaction_fixture.h"
#include "engine/ui/rect_transform.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_visible_controller.h"

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

constexpr std::uint64_t cIsleOpen = 0x40000;

// The hub at rest with its button bar up, pressed through the pointer pass.
class HomeHubButtonsTest : public InteractionTest {
protected:
    HomeStage& hub() { return *GameUtility::findComponent<HomeStage>(engine.scenes(), "HomeGround"); }
    UIButtonEX& shopButton(int i) { return *hub().mShopButtons[std::size_t(i)]; }
    engine::Vector2 buttonAt(int i) {
        const engine::Vector3 p = shopButton(i).transform().position();
        return {p.x, p.y};
    }
};

TEST_F(HomeHubButtonsTest, EachAreaButtonActsWithOneSelect) {
    struct Case {
        int button;
        bool isleOpen;
        HomeAreaKind area;
        const char* line;
    };
    for (const Case& c : {Case{0, false, HomeAreaKind::Buddy, "[HomeStage] area Buddy entered"},
                          Case{1, false, HomeAreaKind::Fruits, "[HomeStage] area Fruits entered"},
                          Case{2, false, HomeAreaKind::Circle, "[HomeStage] area Circle entered"},
                          Case{3, false, HomeAreaKind::Route, "[HomeStage] next adventure 1 asked"},
                          Case{4, true, HomeAreaKind::Route, "[HomeStage] next adventure 80 asked"},
                          Case{5, false, HomeAreaKind::Invalid, "[HomeStage] area button 5 pressed"}}) {
        SCOPED_TRACE(c.button);
        if (c.isleOpen) progress().setProgress(cIsleOpen);
        log.clear();
        ready("HomeStage");
        ASSERT_TRUE(hub().isShopButtonBaseShown());
        if (c.button == 5) shopButton(5).setActive(true);  // the event button, hidden out of season
        ASSERT_TRUE(shopButton(c.button).isActive());
        log.clear();
        tap(buttonAt(c.button), 30);  // held: it still acts once
        EXPECT_EQ(played(sounds(), "Select"), 1);
        EXPECT_EQ(hub().getCurrentArea(), c.area);
        EXPECT_TRUE(logged(c.line));
        EXPECT_FALSE(logged("[HomeStage] area button " + std::to_string(c.button == 0 ? 1 : 0) + " pressed"));
        // The back key ends the visit (in the fruits talk, every line and the
        // menu's goodbye; in the buddy shop, each question's last answer), and
        // a tap away from every button closes the first draw's capsule and the
        // bingo board, so the HUD is idle again for the next case.
        if (c.area == HomeAreaKind::Buddy || c.area == HomeAreaKind::Fruits || c.area == HomeAreaKind::Circle) {
            for (int i = 0; i < 100 && hub().getCurrentArea() != HomeAreaKind::Invalid; ++i) {
                backKey();
                step(9);
                if (c.area != HomeAreaKind::Circle) tap({5.0f, 5.0f});
            }
            EXPECT_EQ(hub().getCurrentArea(), HomeAreaKind::Invalid);
        }
    }
}

TEST_F(HomeHubButtonsTest, OfTwoPressesInAFrameOnlyTheLowerActs) {
    ready("HomeStage");
    play({{0, "down 1 " + xy(buttonAt(2))}, {0, "down 2 " + xy(buttonAt(1))}, {2, "up 1"}, {2, "up 2"}});
    step(4);
    EXPECT_EQ(played(sounds(), "Select"), 1);
    EXPECT_EQ(hub().getCurrentArea(), HomeAreaKind::Fruits);
}

TEST_F(HomeHubButtonsTest, NoButtonActsWhileAnAreaRuns) {
    ready("HomeStage");
    hub().mCurrentArea = HomeAreaKind::Circle;
    tap(buttonAt(0));
    EXPECT_EQ(played(sounds(), "Select"), 0);
    EXPECT_EQ(hub().getCurrentArea(), HomeAreaKind::Circle);
}

TEST_F(HomeHubButtonsTest, TheBarReplaysItsAppearanceEachTimeItIsShown) {
    ready("HomeStage");
    const auto& bar = *hub().mShopButtonBase->getComponent<engine::RectTransform>();
    step(30);
    const engine::Vector2 settled = bar.anchoredPosition();
    hub().showShopButtonBase();  // over a bar already shown
    EXPECT_NE(bar.anchoredPosition(), settled) << "the entry starts over";
    step(30);
    EXPECT_EQ(bar.anchoredPosition(), settled);
    hub().hideShopButtonBaseImmediately();
    EXPECT_FALSE(hub().mShopButtonBase->isNearFinish());
    hub().showShopButtonBase();
    EXPECT_TRUE(hub().mShopButtonBase->isNearFinish());
    hub().hideShopButtonBase();
    step(30);
    EXPECT_FALSE(hub().mShopButtonBase->isNearFinish());
}

}  // namespace
}  // namespace tw::testing
