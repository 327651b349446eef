/*
 * Checks on a booted hub when a keeper's face changes and which camera target a preset leaves
 * behind. The face test sets the area, sends an expression and compares the controllers then
 * playing with a table, pausing them all before each row. The camera test mixes presets with a
 * target of its own and reads the stored position and rotation, without running the glide.
 */
#include "engine/base/quaternion_math.h"
#include "tests/home/home_hub_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

class HomeExpressionTest : public testing::HomeHubTest {
protected:
    // The keeper's expressions that play now, as "Ete 1", "How 2".
    std::vector<std::string> playing() const {
        std::vector<std::string> names;
        for (UIControllerSwitcher* keeper : {home->mFruitsKeeperEmotes.get(), home->mBuddyKeeperEmotes.get()}) {
            for (UIController* face : keeper->sceneObject().getComponents<UIController>()) {
                if (face->isPlaying()) {
                    // The first three letters of the object's name tell the keepers apart, and
                    // ControllerID tells the face.
                    names.push_back(keeper->sceneObject().name().substr(0, 3) + " " +
                                    std::to_string(face->ControllerID));
                }
            }
        }
        return names;
    }
    // Stops what plays, so a restart would show.
    void settle() const {
        for (UIControllerSwitcher* keeper : {home->mFruitsKeeperEmotes.get(), home->mBuddyKeeperEmotes.get()}) {
            for (UIController* face : keeper->sceneObject().getComponents<UIController>()) face->pause();
        }
    }
};

TEST_F(HomeExpressionTest, AKeeperChangesFaceOnlyInItsShopAndNeverForARepeat) {
    struct Case {
        HomeAreaKind area;
        int expression;
        std::vector<std::string> plays;
        int lastEmote;
    };
    // The rows share one hub and depend on their order, as each starts from the mLastEmote the row
    // before left. Buddy 2 plays nothing because Circle 2 has already stored 2.
    const Case cases[] = {
        {HomeAreaKind::Fruits, 1, {"Ete 1"}, 1},
        {HomeAreaKind::Fruits, 1, {}, 1},  // a repeat restarts nothing
        {HomeAreaKind::Fruits, 2, {"Ete 2"}, 2},
        {HomeAreaKind::Buddy, 1, {"How 1"}, 1},
        {HomeAreaKind::Circle, 2, {}, 2},  // outside a shop only stored...
        {HomeAreaKind::Buddy, 2, {}, 2},   // ...so the same one in a shop does nothing
        {HomeAreaKind::Invalid, 1, {}, 1},
        {HomeAreaKind::Buddy, 7, {}, 7},  // no such face: all left reset
    };
    bootHub();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(enumName(c.area)) + " " + std::to_string(c.expression));
        settle();
        // Set directly instead of through enterShop(), so no visit starts and only the expression
        // is tested.
        home->mCurrentArea = c.area;
        home->emote(0, c.expression);
        EXPECT_EQ(playing(), c.plays);
        EXPECT_EQ(home->mLastEmote, c.lastEmote);
    }
}

TEST_F(HomeExpressionTest, PresetsSetTheTargetAndTheLastCallWins) {
    bootHub();
    home->backToBuddyCamera();
    EXPECT_EQ(home->mCameraTargetPos, engine::Vector3(-7.4f, 1.7f, -4.8f));
    EXPECT_EQ(home->mCameraTargetRot, engine::euler(-10.7f, -81.3f, 0.0f));
    home->setCameraTarget({1.0f, 2.0f, 3.0f}, engine::identityRotation());
    EXPECT_EQ(home->mCameraTargetPos, engine::Vector3(1.0f, 2.0f, 3.0f));
    home->backToCircleCamera();
    EXPECT_EQ(home->mCameraTargetPos, engine::Vector3(2.72f, 3.0f, -2.0f));
    EXPECT_EQ(home->mCameraTargetRot, engine::euler(10.85f, 123.1f, 0.0f));
    // The two preset calls and the free target between them leave the stored preset as it was.
    EXPECT_EQ(home->mBuddyCameraPos, engine::Vector3(-7.4f, 1.7f, -4.8f)) << "presets never change";
}

}  // namespace
}  // namespace tw
