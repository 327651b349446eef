/*
 * Loads the home scene through the world fixture and checks the hub component on HomeGround: its
 * bound parts, the spots it puts the ball on, its defaults, and how it carries on when parts of
 * the scene are cut out. Progress bits are set before the load, because the ball's starting place
 * follows from them, and enter() then steps one frame so that start-up has run before a test
 * looks. The log serves as evidence beside the hub's fields. HomeStage::mNoticeShownOnce is static
 * and outlives a scene load, so some tests set or reset it by hand.
 */
#include "home/home_stage.h"

#include "ball/rumblet.h"
#include "core/game_utility_scene.h"
#include "core/effect_instance.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_library.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "engine/ui/text_mesh.h"
#include "screens/object_holder.h"
#include "screens/ui_controller_element.h"
#include "stage/save_data_manager.h"
#include "tests/integration/world_fixture.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_visible_controller.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace tw::testing {
namespace {

// Bit 10 of the progress value. With it set before the load Pip starts at mCenterPos, without it
// at mPipDropPos.
constexpr std::uint64_t cHomeTutorialSeen = 0x400;
constexpr std::uint64_t cStardustExplained = 0x1000;
constexpr std::uint64_t cIsleOpen = 0x40000;

class HomeHubTest : public WorldTest {
protected:
    // Looks the hub up anew on each call, so it follows the scene loaded last. The result is
    // dereferenced unchecked: call it only when a loaded scene has a HomeGround with a HomeStage
    // on it.
    HomeStage& hub() { return *GameUtility::findComponent<HomeStage>(engine.scenes(), "HomeGround"); }
    engine::SceneObject& object(std::string_view path) { return *engine.scenes().findObject(path); }
    engine::Transform& homeUI(std::string_view path) { return *object("UIRootHome").transform().find(path); }
    // Counts entries of Warning level or above whose message begins with the tag. The comparison
    // yields a bool, so each match adds 1.
    int warnings(std::string_view tag) const {
        int n = 0;
        for (const engine::LogEntry& e : log.entries()) {
            n += e.level >= engine::LogLevel::Warning && e.message.starts_with(tag);
        }
        return n;
    }
    // Unlike warnings(), this takes entries of every level and finds the text anywhere in the
    // message. It counts entries, not occurrences: a message holding the text twice adds 1.
    int count(std::string_view text) const {
        int n = 0;
        for (const engine::LogEntry& e : log.entries()) n += e.message.find(text) != std::string::npos;
        return n;
    }
    bool logged(std::string_view text) const { return count(text) > 0; }
    // Not filtered by tag, so a failed assertion also prints the warnings of other systems that
    // may explain it.
    std::string warningLines() const {
        std::string lines;
        for (const engine::LogEntry& e : log.entries()) {
            if (e.level >= engine::LogLevel::Warning) lines += e.message + "\n";
        }
        return lines;
    }
    // The hub as a player who has been home sees it, its start-up run.
    void enter(std::uint64_t progressBits = cHomeTutorialSeen) {
        progress().setProgress(progressBits);
        load("HomeStage");
        step();
    }
};

TEST_F(HomeHubTest, TheAuthoredHubBindsEveryPartWithoutAWarning) {
    enter();
    EXPECT_EQ(warnings("[HomeStage]"), 0) << warningLines();
    HomeStage& h = hub();
    EXPECT_TRUE(h.mWorld && h.mUiWindow && h.mUiCH && h.mSequenceData && h.mNetworkRequest && h.mSeasonEvent);
    EXPECT_TRUE(h.mBuddyShopArea && h.mFruitsShopArea && h.mBuddyCircleArea && h.mAreaToIsle && h.mIsleBarricade);
    EXPECT_TRUE(h.mBuddyKeeperEmotes && h.mFruitsKeeperEmotes && h.mLeverAnim && h.mGlassDoorAnim && h.mCageRenderer &&
                h.mGachaBall && h.mTreasureBoxAnim && h.mHalloweenBoxAnim && h.mItemParticle);
    EXPECT_TRUE(h.mFruitTree1 && h.mFruitTree2 && h.mHighScoreLabel && h.mHighScoreNum && h.mAthleticBarricade);
    EXPECT_TRUE(h.mDustsPanel && h.mDustFrameR && h.mDustFrameL && h.mStardustNumText && h.mMoondustNumText);
    EXPECT_TRUE(h.mShareTitle && h.mGachaResultPanel && h.mGachaResultName && h.mGachaResultParams && h.mGachaEffect &&
                h.mGachaParticle && h.mGachaResultRing && h.mGachaResultYougot && h.mGachaResultIsNew &&
                h.mGachaResultShareButton && h.mItemGetPanel && h.mItemGetRing && h.mItemGetName && h.mItemGetIcon);
    EXPECT_TRUE(h.mHomeMessage && h.mPartySelectWindow && h.mPartyHoldIcon && h.mPowerDrinkButton &&
                h.mSkillDrinkButton && h.mSkillDownDrinkButton && h.mPartyInfo && h.mPartyInfoName &&
                h.mPartyInfoStatus && h.mPartyInfoSkillText && h.mDecorList && h.mDecorListInfo && h.mPartyOKButton &&
                h.mPartyTryButton && h.mBingoBoard && h.mShopButtonBase && h.mVideoMark);
    EXPECT_TRUE(h.mFriendButton && h.mFriendCodeWindow && h.mFriendCodeBG && h.mFriendCancelButton &&
                h.mFriendShareButton && h.mYourCodeField && h.mOtherCodeField && h.mUniRemainText && h.mNewsButton &&
                h.mScoreBoardButton && h.mNoticeRoot && h.mNoticeHeadline && h.mNoticeCancelButton);
    // Generic over the container, since the slot arrays hold different element types. The bool()
    // cast is needed because the lambda must return a plain truth value for each kind of slot.
    const auto all = [](const auto& slots) {
        return std::all_of(slots.begin(), slots.end(), [](const auto& slot) { return bool(slot); });
    };
    EXPECT_TRUE(all(h.mHomeAskButtons) && all(h.mPartyMemberFrames) && all(h.mPartyMemberButtons) &&
                all(h.mPartyDecorButtons) && all(h.mCollectionCards) && all(h.mDecorListButtons) &&
                all(h.mBingoPanels) && all(h.mBingoTablePanels) && all(h.mShopButtons) && all(h.mCircleSpots) &&
                all(h.mUniFlags) && all(h.mNewsButtons) && all(h.mNoticeArticles));
    // Slot 5 has to be empty and the others bound; the streamed index tells which slot broke the
    // rule.
    for (std::size_t i = 0; i < h.mAthleticParts.size(); ++i) EXPECT_EQ(bool(h.mAthleticParts[i]), i != 5) << i;
    EXPECT_FALSE(h.mScoutWindow);
    // This looks one frame after the load. The placing of the circle members is logged later, and
    // AnEmptyPartySlotCountsAsLoaded allows up to 600 frames for it.
    EXPECT_TRUE(std::none_of(h.mCircleMemberObjects.begin(), h.mCircleMemberObjects.end(),
                             [](const auto& slot) { return bool(slot); }));
    EXPECT_EQ(h.mItemSpriteList.size(), 10u);
    EXPECT_TRUE(h.mPfScoutWindow && h.mMtGoldenCage && h.mMtRumbball && h.mPfTreeStar);
}

TEST_F(HomeHubTest, EveryFixedSpotStandsOnGroundOutsideEveryTrigger) {
    enter();
    const HomeStage& h = hub();
    // The three return points are literals and not read from the hub, so they have to be kept in
    // step by hand with the places the ball is sent back to.
    const std::vector<std::pair<const char*, engine::Vector3>> spots{
        {"centre", h.mCenterPos},        {"practice", h.mPracticePos},       {"drop", h.mPipDropPos},
        {"buddy return", {-10, 1.5f, -4}}, {"fruits return", {-8, 1.5f, 10}}, {"circle return", {6.7f, 0.9f, -3.7f}}};
    std::vector<const engine::BoxCollider*> triggers;
    for (const engine::SceneObject* root : engine.scenes().getSceneByName("HomeStage")->roots()) {
        for (const engine::BoxCollider* box : root->getComponentsInChildren<engine::BoxCollider>(true)) {
            if (box->isTrigger()) triggers.push_back(box);
        }
    }
    // With an empty list the inner loop below would check nothing and the test would pass without
    // meaning.
    ASSERT_GE(triggers.size(), 5u);
    for (const auto& [name, spot] : spots) {
        SCOPED_TRACE(name);
        // Looks 40 units straight down on layer 9 alone. Triggers are ignored so that the volume
        // of an area cannot count as ground.
        const auto hit = engine::Physics::raycast(spot, {0, -1, 0}, 40.0f, engine::layerBit(9),
                                                  engine::QueryTriggers::Ignore);
        ASSERT_TRUE(hit.has_value()) << "no ground below";
        for (const engine::BoxCollider* box : triggers) {
            const engine::Vector3 centre = box->transform().position();
            const engine::Vector3 half = box->size() * 0.5f + engine::Vector3(0.5f);  // the ball's radius
            // The ball overlaps a box only if it is inside the grown half extents on all three
            // axes. A box of size 2 at (0, 1, -8) has half extents of 1.5; the circle return (6.7,
            // 0.9, -3.7) is 6.7, 0.1 and 4.3 away, so y is inside but x and z are clear. The sum
            // takes the box as axis-aligned and centred on its object.
            const engine::Vector3 d = glm::abs(spot - centre);
            EXPECT_FALSE(d.x < half.x && d.y < half.y && d.z < half.z) << box->sceneObject().name();
        }
    }
}

TEST_F(HomeHubTest, AStraightShotFromTheCentreRollsIntoTheWayToStageOne) {
    enter();
    const engine::SceneObject& exit = object("Field/AreaToStage1");
    EXPECT_EQ(exit.tag(), "HomeObj");
    EXPECT_EQ(exit.transform().position(), engine::Vector3(0, 1, -8));
    EXPECT_EQ(exit.getComponent<engine::BoxCollider>()->size(), engine::Vector3(2));
    // Above the ground it rolls on, past the ball that stands there.
    const auto hit = engine::Physics::sphereCast(hub().mCenterPos + engine::Vector3(0, 0.5f, 0), 0.45f, {0, 0, -1},
                                                 20.0f, ~engine::layerBit(8));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object(), &exit);
    // Nothing but the ground and the ball near the line out.
    for (const engine::SceneObject* root : engine.scenes().getSceneByName("HomeStage")->roots()) {
        for (const engine::Collider* collider : root->getComponentsInChildren<engine::Collider>(true)) {
            const engine::SceneObject& owner = collider->sceneObject();
            // These three lie on the line by design and would fail the distance check.
            if (&owner == &exit || owner.name() == "HomeGround" || owner.name() == "Pip") continue;
            const engine::Vector3 p = owner.transform().position();
            // The way out is the segment x = 0 from z = 0 to z = -8, and the clamp picks its
            // nearest point. An object at x = 2, z = -10 is measured from z = -8 and comes out at
            // about 2.83, too close; one at x = 4, z = -3 is 4 away and passes. Height is left
            // out, and the distance runs to the object's position, not to the edge of its
            // collider.
            const float z = std::clamp(p.z, -8.0f, 0.0f);
            EXPECT_GT(glm::length(engine::Vector2(p.x, p.z - z)), 3.0f) << owner.name();
        }
    }
}

TEST_F(HomeHubTest, ACopyMissingAnyPartLogsItsPathAndStillRuns) {
    std::string error;
    const std::vector<engine::ObjectSpec> authored = *engine.library().scene("HomeStage", error);
    // One part to cut out of the authored scene and the warning that has to follow from it.
    struct Case {
        std::string root;
        std::string child;  // empty: the whole root goes
        // Begins the expected message after the tag; empty means the part is optional and its
        // absence must stay silent.
        std::string logged;
    };
    // The logged path is the one the hub looks up, which can lie deeper than the part removed:
    // without Gachabox it is the GlassDoor beneath it that is reported. UIRootChristmas is the
    // optional one, and without it mSeasonEvent stays null.
    for (const Case& c : {Case{"BuddyShop", "", "nothing at \"BuddyShop\""},
                          Case{"BuddyShop", "Gachabox", "nothing at \"BuddyShop/Gachabox/GlassDoor\""},
                          Case{"Field", "AreaToIsle", "nothing at \"Field/AreaToIsle\""},
                          Case{"UIRootHome", "", "nothing at \"UIRootHome\""},
                          Case{"UIRootNotice", "", "nothing at \"UIRootNotice\""},
                          Case{"Athletic", "Slider", "nothing at \"Athletic/Slider\""},
                          Case{"HowBase", "", "nothing at \"HowBase/How\""},
                          Case{"UIRootChristmas", "", ""}}) {
        SCOPED_TRACE(c.root + "/" + c.child);
        // A fresh copy for each case, so that cuts do not add up from one case to the next.
        std::vector<engine::ObjectSpec> roots = authored;
        for (auto it = roots.begin(); it != roots.end(); ++it) {
            // Only the first root of that name is cut. The loop has to end right after, because
            // erase() leaves the iterator unusable.
            if (it->name != c.root) continue;
            if (c.child.empty()) {
                roots.erase(it);
            } else {
                std::erase_if(it->children, [&](const engine::ObjectSpec& o) { return o.name == c.child; });
            }
            break;
        }
        engine.library().addScene("HomeStageCopy", std::move(roots));
        // The counts below have to cover this case alone.
        log.clear();
        // enter() would load the authored scene, so its preparation is repeated here for the copy.
        progress().setProgress(cHomeTutorialSeen);
        HomeStage::mNoticeShownOnce = true;  // the news board would hold the ball
        load("HomeStageCopy");
        // The ball may not exist in the first frames, so the pointer is tested before its state.
        stepUntil([&] { return ball() && ball()->isCharaState(CharaState::Idle); }, 300);
        if (c.logged.empty()) {
            EXPECT_EQ(warnings("[HomeStage]"), 0) << warningLines();
            EXPECT_FALSE(hub().mSeasonEvent);
        } else {
            // Exactly one: a part reported again on a later frame fails as well. Warnings about
            // other parts do not matter here, since the prefix includes the path.
            EXPECT_EQ(warnings("[HomeStage] " + c.logged), 1) << warningLines();
        }
        EXPECT_TRUE(ball() && ball()->isCharaState(CharaState::Idle)) << "the hub plays on";
        // No result is checked from here on. These calls and the five frames only have to get
        // through with the part gone.
        hub().setAreaVisible(false);
        hub().adjustPatronage();
        hub().showShopButtonBase();
        step(5);
    }
}

TEST_F(HomeHubTest, PipDropsInFromAboveOnlyBeforeTheHomeTutorial) {
    // The round without the tutorial has to come first, since the second sets the progress and
    // nothing in the loop takes it back.
    for (const bool seen : {false, true}) {
        SCOPED_TRACE(seen);
        if (seen) progress().setProgress(cHomeTutorialSeen);
        load("HomeStage");
        // Read straight after the load without a step, before the ball has had a frame to move.
        EXPECT_EQ(object("Pip").transform().position(), seen ? hub().mCenterPos : hub().mPipDropPos);
    }
}

TEST_F(HomeHubTest, ANewHubHoldsItsDefaults) {
    enter();
    // The visit above may have changed the static flag, and a new component would share that
    // value.
    HomeStage::reset();
    engine::SceneObject& other = engine.scenes().createObject("Other");
    // Added to a bare object and read without a frame in between, so the values are the
    // component's own and not those of a running hub.
    const HomeStage& h = other.addComponent<HomeStage>();
    EXPECT_EQ(h.mLastHomeAnswer, -1);
    EXPECT_EQ(h.mPartyHeldSource, -1);
    EXPECT_EQ(h.mPartyHeldChara, RumbletID::Invalid);
    EXPECT_FALSE(h.mCircleToPractice || h.mFriendCodeIssued || h.mFriendRegistSucceeded || h.mSeasonEventChecked ||
                 h.mMovieDrawDone || HomeStage::mNoticeShownOnce);
    EXPECT_TRUE(h.mFriendCode.empty());
    EXPECT_EQ(h.mFriendCount, 0);
    EXPECT_TRUE(h.mFruitsFirstTalk);
    EXPECT_EQ(h.mCurrentArea, HomeAreaKind::Invalid);
    EXPECT_EQ(h.mLastEmote, -1);
    EXPECT_EQ(h.mShownStardust, 0);
    EXPECT_EQ(h.mLastShownStardust, -1);
    EXPECT_EQ(h.mLastShownMoondust, -1);
    EXPECT_EQ(h.mLatestVersion, 0);
    EXPECT_EQ(h.mCameraTargetPos, engine::Vector3(0.0f));
    // All four parts are zero, which is not the identity rotation, whose w is 1.
    EXPECT_EQ(h.mCameraTargetRot, engine::Quaternion(0, 0, 0, 0));
    EXPECT_EQ(h.mItemSpriteList.size(), 10u);
    EXPECT_EQ(h.mPracticePos, engine::Vector3(25, -0.5f, 41));
    EXPECT_EQ(h.mShadowParkPos, engine::Vector3(9999, 0, 0));
    EXPECT_EQ(h.mBingoLineDust, (std::array<std::int32_t, 3>{7, 12, 20}));
    EXPECT_EQ(h.mBingoMarkColor, engine::Color::fromBytes(255, 85, 56, 128));
    EXPECT_EQ(HomeStage::cBingoMax, 9);
    // Euler (x, y, z) read back in [0, 360).
    const engine::Vector3 buddy = engine::eulerAngles(h.mBuddyCameraRot);
    EXPECT_NEAR(buddy.x, 349.3f, 0.01f);
    EXPECT_NEAR(buddy.y, 278.7f, 0.01f);
    EXPECT_NEAR(engine::eulerAngles(h.mCircleCameraRot).y, 123.1f, 0.01f);
}

TEST_F(HomeHubTest, AnEmptyPartySlotCountsAsLoaded) {
    enter();
    for (int slot = 0; slot < HomeStage::cPartySlots; ++slot) {
        if (progress().getMemberID(slot) == RumbletID::Invalid) {
            EXPECT_TRUE(hub().isMemberLoaded(slot)) << slot;
        }
    }
    // With no empty slot the wait below would not show that one leaves the placing of the members
    // free to finish.
    ASSERT_EQ(progress().getMemberID(4), RumbletID::Invalid);
    EXPECT_TRUE(stepUntil([&] { return logged("[HomeStage] circle members placed"); }, 600));
}

// The board holds the ball at the first rest of a program run until the
// back key shuts it; a later rest or visit shows nothing.
TEST_F(HomeHubTest, TheNoticeOpensByItselfOncePerProgramRun) {
    // Both visits belong to one program run, so the static flag set by the first is still set when
    // the second loads the scene.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        log.clear();
        enter();
        ASSERT_TRUE(stepUntil([&] { return hub().mSeasonEventChecked; }));
        step(3);
        EXPECT_EQ(count("[HomeStage] news board opened"), visit == 0 ? 1 : 0);
        if (visit == 0) {
            EXPECT_TRUE(ball()->isCharaState(CharaState::Freeze));
            // The board takes input only after half a second, about 30 frames, so a back key sent
            // sooner would be lost.
            step(40);
            dismiss();
        }
        ASSERT_TRUE(stepUntil([&] { return ball()->isCharaState(CharaState::Idle); }));
        EXPECT_EQ(count("[HomeStage] news board closed"), visit == 0 ? 1 : 0);
        ball()->setFreeze(true);  // a second rest in the same visit
        ball()->setFreeze(false);
        step(3);
        // The log was last cleared when the visit began, so a board opened again by the second
        // rest would make the first visit's count 2.
        EXPECT_EQ(count("[HomeStage] news board opened"), visit == 0 ? 1 : 0);
        EXPECT_TRUE(HomeStage::mNoticeShownOnce);
    }
    HomeStage::reset();
    EXPECT_FALSE(HomeStage::mNoticeShownOnce);
}

}  // namespace
}  // namespace tw::testing
