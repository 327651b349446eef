/*
 * Checks the party members standing in the hub's circle and the gift of a new member. Party slots
 * 1 to 4 map to spots 0 to 3, and slot 0, the leader, has no spot. The copies do not follow the
 * party by themselves in these tests: after a change to SequenceData, createCircleMembers is
 * called to rebuild them.
 */
#include "ball/chara_record.h"
#include "ball/rumblet_manager.h"
#include "stage/sequence_data.h"
#include "tests/integration/members_hub_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

class CircleMembersTest : public testing::MembersHubTest {
protected:
    CircleMembersTest() { ready("HomeStage"); }
    int standing() {
        int n = 0;
        for (const auto& shown : home().mCircleMemberObjects) n += shown ? 1 : 0;
        return n;
    }
    // How far the copy stands above its spot.
    float lift(int spot) {
        return home().mCircleMemberObjects[std::size_t(spot)]->transform().position().y -
               home().mCircleSpots[std::size_t(spot)]->transform().position().y;
    }
};

TEST_F(CircleMembersTest, SlotsOneToFourStandOnTheSpotsRaisedByTheirBallSize) {
    // A new party: Pip leads and never stands here; Usa and Tora do.
    ASSERT_EQ(standing(), 2);
    for (int spot : {0, 1}) {
        const RumbletID id = progress().getMemberID(spot + 1);
        EXPECT_NEAR(lift(spot), CharaRecord::getRadius(RumbletManager::GetData(id).size) - 0.5f, 1e-4f) << spot;
    }
    EXPECT_FALSE(home().mCircleMemberObjects[2]);

    // Slot 2 moved to slot 4: spot 1 empties, spot 3 fills; the old copies go.
    engine::Ref<engine::SceneObject> old = home().mCircleMemberObjects[0];
    progress().swapMember(2, 4);
    home().createCircleMembers();
    EXPECT_FALSE(old) << "the earlier copies are destroyed";
    EXPECT_EQ(standing(), 2);
    EXPECT_TRUE(home().mCircleMemberObjects[0]);
    EXPECT_FALSE(home().mCircleMemberObjects[1]);
    EXPECT_TRUE(home().mCircleMemberObjects[3]);
    // Building again with the same party replaces the copies and does not pile them up.
    home().createCircleMembers();
    EXPECT_EQ(standing(), 2);
}

TEST_F(CircleMembersTest, AModelNotLoadedLeavesItsSpotEmpty) {
    // Slot 3 belongs to spot 2, which was empty before, so the count of two must stay as it was.
    progress().changeMember(3, *progress().addNewMember(RumbletID::Unicorn));
    log.clear();
    home().createCircleMembers();
    EXPECT_FALSE(home().mCircleMemberObjects[2]) << "its bundle was never loaded";
    EXPECT_EQ(standing(), 2);
}

TEST_F(CircleMembersTest, AGiftIsSavedBeforeItsOpeningStarts) {
    log.clear();
    engine::SequenceHandle gift = home().startSequence(home().seq_GainMember(RumbletID::Kero_Buriki), "gift");
    // No frame has been stepped since the start, so ownership is settled in the sequence's first
    // stretch.
    EXPECT_TRUE(progress().isOwned(RumbletID::Kero_Buriki));
    const int saved = frameOf("[SequenceData] progress saved");
    const int opens = frameOf("[HomeStage] capsule opens: ");
    ASSERT_GE(saved, 0);
    // frameOf gives the index of a log entry. As saved is at least 0, a missing opening line,
    // which gives -1, fails here too.
    EXPECT_LT(saved, opens);
    EXPECT_TRUE(logged("(new)")) << "presented as new";
    // The capsule rolls some seconds before a tap can end it.
    for (int i = 0; i < 100 && !gift.isDone(); ++i) {
        step(10);
        tap(engine::Vector2(540, 960));
    }
    EXPECT_TRUE(gift.isDone());
}

}  // namespace
}  // namespace tw
