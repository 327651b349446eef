/*
 * Checks what the hub looks like right after its start-up for a given save and screen size:
 * buttons, labels, counters, machine materials and layout. The fixture loads the scene, lets the
 * test edit the progress data, and only then steps a frame, because start-up reads that data in
 * the first frame. Later steps show how counters and pop-in effects settle, and one test confirms
 * that starting up writes nothing to the save file.
 */
#include "home/home_stage.h"

#include "core/game_utility_scene.h"
#include "engine/base/local_clock.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "engine/ui/text_mesh.h"
#include "ball/rumblet.h"
#include "engine/render/material.h"
#include "engine/ui/rect_transform.h"
#include "screens/ui_messages.h"
#include "ui/ui_visible_controller.h"
#include "screens/object_holder.h"
#include "screens/ui_controller_element.h"
#include "stage/save_data_manager.h"
#include "tests/integration/world_fixture.h"
#include "ui/ui_button_ex.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace tw::testing {
namespace {

constexpr std::uint64_t cHomeTutorialSeen = 0x400;
// While this bit is missing the stardust counter reads 0, whatever the save holds.
constexpr std::uint64_t cStardustExplained = 0x1000;
// Opens the way to the isle: the barricade goes, and a fifth area button joins the bar.
constexpr std::uint64_t cIsleOpen = 0x40000;

class HomeHubStartTest : public WorldTest {
protected:
    // The screen size is held by Input and not by the test, so a size set here would carry over
    // into the tests that follow.
    ~HomeHubStartTest() override { engine::Input::setScreenSize(1080, 1920); }
    HomeStage& hub() { return *GameUtility::findComponent<HomeStage>(engine.scenes(), "HomeGround"); }
    // Only the root has to be active. Its children are reached through the transform, which also
    // finds hidden ones, and many checks here are about hidden ones.
    engine::SceneObject& homeUI(std::string_view path) {
        return engine.scenes().findObject("UIRootHome")->transform().find(path)->sceneObject();
    }
    const std::string& label(std::string_view path) { return homeUI(path).getComponent<engine::TextLabel>()->text(); }
    // Loads the hub and lets the caller shape the save before its start-up runs.
    void enter(const std::function<void(SequenceData&)>& save) {
        progress().setProgress(cHomeTutorialSeen);
        load("HomeStage");
        save(progress());
        step();
    }
    int count(std::string_view text) const {
        int n = 0;
        for (const engine::LogEntry& e : log.entries()) n += e.message.find(text) != std::string::npos;
        return n;
    }
    // Returns the shared pointer itself, so tests compare identity with the stage's own materials
    // and not merely equal looks.
    std::shared_ptr<engine::Material> material(std::string_view path) {
        return engine.scenes().findObject(path)->getComponent<engine::MeshRenderer>()->sharedMaterial();
    }
};

TEST_F(HomeHubStartTest, StartsAsTheSaveAndTheScreenSay) {
    struct Case {
        const char* name;
        std::uint64_t progress;
        GameLanguage language;
        std::int32_t highScore;
        double drawnAgo;  // seconds before now of the last hourly draw; < 0: never
        int screenHeight;  // of a 1080 wide screen
        bool isleOpen;
        std::array<bool, 6> buttons;
        std::array<float, 4> firstFourX;
        bool videoMark;
        const char* highScoreText;
        const char* title;
        float barScale;
        engine::Vector2 dusts;
    };
    // Half the width of a canvas 1136 units high, taken to the left edge: 1080 / 1920 * 1136 is
    // 639, so x is -319.5. At 2400 pixels the width is 511.2 and x is -255.6.
    const float normalX = 1080.0f / 1920.0f * 1136.0f * -0.5f;
    const float thinX = 1080.0f / 2400.0f * 1136.0f * -0.5f;
    // Four buttons stand 140 apart and centred, from -210 to 210. With the isle open a fifth one
    // joins and the spacing drops to 110, starting at -220.
    for (const Case& c : {
             Case{"barred isle", 0, GameLanguage::JP, 0, 59 * 60, 1920, false, {true, true, true, true, false, false},
                  {-210, -70, 70, 210}, false, "0", "title_logo", 1.0f, {normalX, -10}},
             Case{"open isle", cIsleOpen, GameLanguage::EN, 1234567, 3600, 1920, true,
                  {true, true, true, true, true, false}, {-220, -110, 0, 110}, true, "1,234,567", "title_logo_en", 1.0f,
                  {normalX, -10}},
             Case{"new save, thin screen", 0, GameLanguage::FR, 999, -1, 2400, false,
                  {true, true, true, true, false, false}, {-210, -70, 70, 210}, true, "999", "title_logo_en", 0.82f,
                  {thinX, -60}},
         }) {
        SCOPED_TRACE(c.name);
        // Set before the load, since start-up fits the bar and the counters to the screen.
        engine::Input::setScreenSize(1080, c.screenHeight);
        enter([&c](SequenceData& data) {
            // Assigns the whole mask instead of adding bits, so the isle bit of the second case
            // cannot stay on in the third.
            data.mProgress = cHomeTutorialSeen | c.progress;
            data.setLanguage(c.language);
            data.mHighScore = c.highScore;
            // Never drawn is stored as 0. A draw 59 * 60 = 3540 seconds ago leaves the video mark
            // off, and one 3600 seconds ago turns it on.
            data.setHowTimer(c.drawnAgo < 0 ? 0.0 : engine::LocalClock::nowSeconds() - c.drawnAgo);
        });
        HomeStage& h = hub();
        EXPECT_EQ(h.mAreaToIsle->isActive(), c.isleOpen);
        EXPECT_EQ(h.mIsleBarricade->isActive(), !c.isleOpen);
        for (std::size_t i = 0; i < c.buttons.size(); ++i) EXPECT_EQ(h.mShopButtons[i]->isActive(), c.buttons[i]) << i;
        for (std::size_t i = 0; i < c.firstFourX.size(); ++i) EXPECT_EQ(h.mShopButtons[i]->getPos().x, c.firstFourX[i]) << i;
        EXPECT_EQ(h.mVideoMark->getTransform()->sceneObject().activeSelf(), c.videoMark);  // the bar itself is down
        EXPECT_EQ(h.mHighScoreNum->text(), c.highScoreText);
        EXPECT_EQ(h.mHighScoreLabel->text(), UIMessages::getText(26));
        EXPECT_EQ(label("Dusts/SubText"), UIMessages::getText(70));
        EXPECT_EQ(homeUI("SharePipTitle").getComponent<engine::Image>()->sprite().name, c.title);
        EXPECT_FALSE(homeUI("SharePipTitle").activeSelf());
        EXPECT_EQ(h.mShopButtonBase->transform().localScale(), engine::Vector3(c.barScale));
        EXPECT_EQ(h.mDustsPanel->getPosition(), c.dusts);
        for (const char* hidden : {"Gachaget", "Itemget", "HomeMessage", "HomeMessage/Select00", "PartySelect",
                                   "PartySelect/Info", "PartySelect/DecorList", "BingoBoard", "FriendButton",
                                   "FriendCode", "FriendCodeBG", "NewsButton", "ScoreBoardButton"}) {
            EXPECT_FALSE(homeUI(hidden).activeSelf()) << hidden;
        }
        EXPECT_FALSE(engine.scenes().findObject("UIRootNotice"));  // lookups see active objects only
        EXPECT_EQ(h.mAthleticBarricade->activeSelf(), true);
        h.showShopButtonBase();
        step(30);
        // Showing the bar plays a scaling entry, which must end at the size fitted to the screen,
        // 0.82 on the thin one, and not at 1.
        EXPECT_EQ(h.mShopButtonBase->transform().localScale(), engine::Vector3(c.barScale)) << "shown, still that size";
    }
}

TEST_F(HomeHubStartTest, StartUpAndItsBackgroundWorkLeaveTheSaveFileAsItWas) {
    HomeStage::mNoticeShownOnce = true;  // the news board would hold the ball
    enter([](SequenceData&) {});
    ASSERT_TRUE(stepUntil([&] { return ball() && ball()->isCharaState(CharaState::Idle); }));
    // The first visit is allowed to write. The baseline is read once the ball has rested and
    // things have settled, so only the second start-up is measured.
    step(30);
    const std::filesystem::path file = engine::DataFolder::current() / SaveDataManager::cFileName;
    const auto read = [&file] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = read();
    // An unreadable file also reads as empty, and two empty strings would make the final
    // comparison pass without proving anything.
    ASSERT_FALSE(before.empty());
    load("HomeStage");
    step(10);  // start-up, the version answer, the circle members
    EXPECT_EQ(read(), before);
}

TEST_F(HomeHubStartTest, TheCounterStartsAtTheStoredValueAndWalksToEachChange) {
    enter([](SequenceData& data) {
        data.setProgress(cStardustExplained);
        data.mMoney = 250;
        data.mMoondust = 5000;
    });
    EXPECT_EQ(label("Dusts/FrameL/Stardust/Stardustnum"), "250");
    // The display stops at 999 although 5000 are stored.
    EXPECT_EQ(label("Dusts/FrameR/Moondust/Moondustnum"), "999");
    EXPECT_EQ(hub().mDustFrameL->sizeDelta(), engine::Vector2(170, 79));
    progress().mMoney = 0;
    step(200);
    // The counter moves by one per frame after a first frame in which it only notices the change:
    // 199 steps down from 250 leave 51. The next 60 frames cover the rest, and the settling is
    // logged once.
    EXPECT_EQ(label("Dusts/FrameL/Stardust/Stardustnum"), "51");
    EXPECT_EQ(hub().mDustFrameR->sizeDelta(), engine::Vector2(160, 79));
    step(60);
    EXPECT_EQ(label("Dusts/FrameL/Stardust/Stardustnum"), "0");
    EXPECT_EQ(count("[HomeStage] stardust counter settled at 0"), 1);
}

TEST_F(HomeHubStartTest, TheCounterReadsZeroUntilStardustIsExplained) {
    enter([](SequenceData& data) { data.mMoney = 300; });
    step(10);
    EXPECT_EQ(label("Dusts/FrameL/Stardust/Stardustnum"), "0");
}

// From the first frame the counters read what the save holds (stardust only
// once explained), and the start-up line names the stored counts and the
// counters' readings apart, so the trace agrees with the screen and with
// the later lines that give the stored stardust.
TEST_F(HomeHubStartTest, TheHubShowsWhatTheSaveHolds) {
    struct Case {
        const char* name;
        bool explained;
        const char* stardustShown;
        const char* line;
    };
    const Case cases[] = {
        {"explained", true, "63", "[HomeStage] hub started: stardust 63 (counter 63), moondust 7 (counter 7), "},
        {"unexplained", false, "0", "[HomeStage] hub started: stardust 63 (counter 0), moondust 7 (counter 7), "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        enter([&c](SequenceData& data) {
            // Sets or clears the bit explicitly, so neither case depends on what the save held
            // before it.
            data.mProgress = c.explained ? data.mProgress | cStardustExplained : data.mProgress & ~cStardustExplained;
            data.mMoney = 63;
            data.mMoondust = 5;
            // The counter shows both moondust stores added together, 5 + 2 = 7.
            data.mMoondustSP = 2;
        });
        EXPECT_EQ(label("Dusts/FrameL/Stardust/Stardustnum"), c.stardustShown);
        EXPECT_EQ(label("Dusts/FrameR/Moondust/Moondustnum"), "7");
        EXPECT_EQ(count(c.line), 1);
        // At one per frame, 120 frames are more than enough to reach 63, so a counter wrongly
        // walking up from 0 would show it.
        step(120);
        EXPECT_EQ(label("Dusts/FrameL/Stardust/Stardustnum"), c.stardustShown) << "nothing to walk toward";
    }
}

TEST_F(HomeHubStartTest, TheGachaMachineTakesItsLooksAndKeepsThem) {
    enter([](SequenceData&) {});
    HomeStage& h = hub();
    const auto halves = [&] {
        return std::pair{material("BuddyShop/Rumbball/Above"), material("BuddyShop/Rumbball/Below")};
    };
    // The first pass sees the result of start-up, the second that of a repeated call, which must
    // change nothing.
    for (int call = 0; call < 2; ++call) {  // start-up made the first call
        EXPECT_EQ(material("BuddyShop/Gachabox/Cage"), h.mMtGoldenCage);
        EXPECT_EQ(material("BuddyShop/Gachabox/GlassDoor"), h.mMtGoldenCage);
        EXPECT_EQ(halves(), std::pair(h.mMtGoldenRumbballS, h.mMtGoldenRumbball));
        h.adjustPatronage();
    }
    // Pairs a setter with the stage members whose materials the upper and lower halves must then
    // carry.
    struct Look {
        void (HomeStage::*set)();
        std::shared_ptr<engine::Material> HomeStage::*above;
        std::shared_ptr<engine::Material> HomeStage::*below;
    };
    // The machine starts golden, so red comes first and golden last: each setter has to change
    // what the previous one left.
    for (const Look& l : {Look{&HomeStage::setRedBall, &HomeStage::mMtRedRumbball, &HomeStage::mMtRumbball},
                          Look{&HomeStage::unsetGoldenBall, &HomeStage::mMtRumbball, &HomeStage::mMtRumbball},
                          Look{&HomeStage::setGoldenBall, &HomeStage::mMtGoldenRumbballS, &HomeStage::mMtGoldenRumbball}}) {
        (h.*l.set)();
        EXPECT_EQ(halves(), std::pair(h.*l.above, h.*l.below));
    }
    // Guards the checks above, which would prove little if the materials were all one object or
    // all null.
    EXPECT_NE(h.mMtGoldenCage, h.mMtRumbball);
}

TEST_F(HomeHubStartTest, TheShopLayoutShrinksTheCountersAndTheRoamingOneSitsByTheScreen) {
    for (const int height : {1920, 2400}) {
        SCOPED_TRACE(height);
        engine::Input::setScreenSize(1080, height);
        enter([](SequenceData&) {});
        HomeStage& h = hub();
        h.setDustsShopLayout(true);
        step(30);  // its pop into the shop size has played
        // The shop position does not depend on the screen height, unlike the roaming one checked
        // below.
        EXPECT_EQ(h.mDustsPanel->getPosition(), engine::Vector2(450, -700));
        EXPECT_EQ(h.mDustsPanel->getRect()->sceneObject().transform().localScale(), engine::Vector3(0.75f));
        h.setDustsShopLayout(false);
        // Checked without a step: leaving the shop layout puts position and size back at once. The
        // x is again the left edge, and the tall screen sits lower, at -60 instead of -10.
        EXPECT_EQ(h.mDustsPanel->getPosition(),
                  engine::Vector2(1080.0f / float(height) * 1136.0f * -0.5f, height == 2400 ? -60.0f : -10.0f));
        EXPECT_EQ(h.mDustsPanel->getRect()->sceneObject().transform().localScale(), engine::Vector3(1.0f));
    }
}

}  // namespace
}  // namespace tw::testing
