/*
 * Checks the rules by which the store changes members, decorations, stamina, balances and scores.
 * A character exists twice, as an owned record and as a copy in a member slot, and many tests
 * change one side and check what reaches the other. Stage scoring feeds the totals, the score
 * board, the bingo counters and experience; game scoring then turns the totals into money and a
 * high score. Tests that need proof of saving drop the record and load it from the file, or
 * relaunch and start a new store.
 */
#include "engine/base/log.h"
#include "tests/stage/progress_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace tw {
namespace {

using ::testing::ElementsAre;
using Bytes = std::vector<std::uint8_t>;
using enum FruitKind;

// A started store of a new game: Pip, Usa and Tora in slots 0 to 2.
class EconomyTest : public testing::ProgressTest {
protected:
    // The store is started on first use, so a test can arrange a failing sign-in before touching
    // it. After relaunch() the cached pointer is stale, and mStore must be set to null before the
    // next call.
    SequenceData& store() {
        if (!mStore) mStore = &startStore();
        return *mStore;
    }
    // Dereferences the lookup without a check, so the character must already be owned; a new game
    // owns Pip, Usa and Tora.
    CharaRecord& owned(RumbletID id) { return *store().getOwned(id); }

    SequenceData* mStore = nullptr;
};

TEST_F(EconomyTest, DecorationsChangeTheMemberCopyOnceAndNeverTheOwnedRecord) {
    struct Case {
        DecorID decoration;
        int power, skillLevel;
        int wantPower, wantSkillLevel;
        SkillID wantSkill;
    };
    // The pairs show the limits: the crown raises 18 to 19 but leaves 20, and the sun visor lowers
    // 7 to 6 but leaves 1. Hat_Silkhat raises the skill level, the wings replace the skill, and
    // Hat_Santa changes none of the three values.
    const Case cases[] = {
        {DecorID::Hat_Crown, 20, 1, 20, 1, SkillID::Dash},
        {DecorID::Hat_Crown, 18, 1, 19, 1, SkillID::Dash},
        {DecorID::Hat_Sunvisor, 1, 1, 1, 1, SkillID::Dash},
        {DecorID::Hat_Sunvisor, 7, 1, 6, 1, SkillID::Dash},
        {DecorID::Hat_FlowerClown, 12, 1, 3, 1, SkillID::Dash},
        {DecorID::Hat_Silkhat, 5, 2, 5, 3, SkillID::Dash},
        {DecorID::AngelWing, 5, 1, 5, 1, SkillID::Glide},
        {DecorID::EvilWing, 5, 1, 5, 1, SkillID::Glider},
        {DecorID::Hat_Santa, 5, 1, 5, 1, SkillID::Dash},
    };
    for (const Case& c : cases) {
        CharaRecord& pip = owned(RumbletID::Pip);
        // Power is set on the owned record only, yet it is read from the member below, so
        // adjustMemberDecor() has to start from the owned record.
        pip.power = c.power;
        pip.skillLevel = c.skillLevel;
        const CharaRecord before = pip;
        store().setDecoration(0, c.decoration);

        store().adjustMemberDecor();
        const CharaRecord once = *store().getMember(0);
        // A second call must not add up: 18 with the crown stays 19 and does not become 20.
        store().adjustMemberDecor();

        EXPECT_EQ(*store().getMember(0), once) << enumName(c.decoration);
        EXPECT_EQ(once.power, c.wantPower) << enumName(c.decoration);
        EXPECT_EQ(once.skillLevel, c.wantSkillLevel) << enumName(c.decoration);
        EXPECT_EQ(once.skill, c.wantSkill) << enumName(c.decoration);
        EXPECT_EQ(owned(RumbletID::Pip), before) << enumName(c.decoration);
    }
}

TEST_F(EconomyTest, ASkillTheTableNoLongerGivesIsRepairedAndTheDecorationStillApplies) {
    owned(RumbletID::Usa).skill = SkillID::Bomb;  // the table gives Usa Jump
    store().setDecoration(1, DecorID::Hat_Crown);
    store().adjustMemberDecor();
    // The repair reaches both copies, whereas the crown's extra power point shows up in the member
    // alone.
    EXPECT_EQ(owned(RumbletID::Usa).skill, SkillID::Jump);
    EXPECT_EQ(store().getMember(1)->skill, SkillID::Jump);
    EXPECT_EQ(store().getMember(1)->power, owned(RumbletID::Usa).power + 1);
}

TEST_F(EconomyTest, SwapMovesTheDecorationWithItsMember) {
    store().setDecoration(0, DecorID::Hat_Crown);
    store().swapMember(0, 3);
    EXPECT_EQ(store().getMemberID(3), RumbletID::Pip);
    // Slot 3 was empty, so the swap leaves slot 0 without a member and without a decoration.
    EXPECT_FALSE(store().hasMember(0));
    EXPECT_EQ(store().getDecorID(3), DecorID::Hat_Crown);
    EXPECT_EQ(store().getDecorID(0), DecorID::Invalid);
    // The swap is already in the record: the slots are shared.
    EXPECT_EQ((*SaveDataManager::mScoreData.mDecorations)[3], DecorID::Hat_Crown);
}

TEST_F(EconomyTest, WithFiveMembersANewCharacterIsOwnedButNotSeated) {
    // Only three characters are owned, so Pip and Usa are seated a second time to fill slots 3 and
    // 4.
    store().changeMember(3, owned(RumbletID::Pip));
    store().changeMember(4, owned(RumbletID::Usa));
    const std::vector<RumbletID> before = memberIds(store());
    store().addNewMember(RumbletID::Gao);
    EXPECT_TRUE(store().isOwned(RumbletID::Gao));
    EXPECT_EQ(memberIds(store()), before);
    EXPECT_EQ(store().isInMember(RumbletID::Gao), -1);
}

TEST_F(EconomyTest, MemberLookups) {
    EXPECT_EQ(store().isInMember(RumbletID::Tora), 2);
    store().setLastSelected(RumbletID::Tora);
    EXPECT_EQ(store().getLastSelected(), 2);
    EXPECT_EQ(store().getLastSelectedID(), RumbletID::Tora);
    // Selecting by character stores its slot; one that is not seated falls back to slot 0. The
    // overload below takes the slot number itself.
    store().setLastSelected(RumbletID::Gao);  // not a member
    EXPECT_EQ(store().getLastSelected(), 0);
    store().setLastSelected(4);
    EXPECT_EQ(store().getLastSelectedID(), RumbletID::Pip);  // an empty slot

    std::vector<RumbletID> ownedIds, otherIds;
    store().createOwnedIDList(ownedIds, otherIds);
    // The list does not follow the slots, which hold Pip, Usa, Tora in that order.
    EXPECT_THAT(ownedIds, ElementsAre(RumbletID::Pip, RumbletID::Tora, RumbletID::Usa));
    EXPECT_EQ(otherIds.size(), 99u);
    EXPECT_EQ(store().createOwnedList().size(), 3u);
    EXPECT_FALSE(store().isOwnedSafe(RumbletID::Random));
    EXPECT_EQ(store().getOwnedSafe(RumbletID::Invalid), nullptr);

    // The capture starts here so that the count covers just the two out-of-range slots, 5 and -1,
    // with one warning for each.
    engine::LogCapture log;
    EXPECT_EQ(store().getMember(5), nullptr);
    EXPECT_EQ(store().getMemberID(-1), RumbletID::Invalid);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 2);
}

TEST_F(EconomyTest, DecorationFlags) {
    // With the top bit set, a lookup that let Invalid land on bit 63 would wrongly answer true.
    store().mDecorFlags = std::uint64_t{1} << 63;
    EXPECT_FALSE(store().isDecorFlag(DecorID::Invalid));
    store().gainDecoration(DecorID::Hat_Crown);
    EXPECT_TRUE(store().isDecorFlag(DecorID::Hat_Crown));
    EXPECT_TRUE(store().isDecorFlag(std::uint64_t{1} << static_cast<int>(DecorID::Hat_Crown)));
    EXPECT_FALSE(store().isDecorFlag(DecorID::Hat_Straw));
    // Dropping the record and loading it from the file shows that the flags were written, since
    // the test never calls SaveData() itself.
    SaveDataManager::reset();
    ASSERT_TRUE(SaveDataManager::Load(false));
    EXPECT_EQ(SaveDataManager::mScoreData.mDecorFlags, store().mDecorFlags);  // gainDecoration saved
}

TEST_F(EconomyTest, AddingStaminaAtFiveChangesNothing) {
    ASSERT_EQ(store().getStamina(), 5);
    const auto fruits = store().getStaminaFruitsArray();
    engine::LogCapture log;
    store().addStamina(Cherry);
    // A full store refuses the fruit as well as the point, so the fruit array must still match the
    // copy taken before.
    EXPECT_EQ(store().getStamina(), 5);
    EXPECT_EQ(store().getStaminaFruitsArray(), fruits);
    EXPECT_TRUE(log.contains("[SequenceData] addStamina"));
}

TEST_F(EconomyTest, EventStaminaHealsOnTheLocalClock) {
    const double now = engine::LocalClock::nowSeconds();
    store().setEventStamina(0);
    // One point heals per 1200 seconds. After 3000 seconds that gives 2 points for 2400 seconds,
    // and the time moves up to now - 600, so the 600 seconds left over still count towards the
    // next point. The exact comparisons need a clock that stands still between calls.
    store().mEventStaminaTime = now - 3000;
    store().checkStaminaHeal();
    EXPECT_EQ(store().getEventStamina(), 2);
    EXPECT_EQ(store().mEventStaminaTime, now - 600);
    EXPECT_EQ(store().getEventStaminaRemainTime(), 600.0f);

    engine::LocalClock::advance(600);
    store().checkStaminaHeal();
    EXPECT_EQ(store().getEventStamina(), 3);

    store().useEventStamina();
    EXPECT_EQ(store().getEventStamina(), 2);
    EXPECT_EQ(store().getEventStaminaRemainTime(), 1200.0f);

    // The clock set back an hour: nothing, and a longer wait.
    engine::LocalClock::advance(-3600);
    store().checkStaminaHeal();
    EXPECT_EQ(store().getEventStamina(), 2);
    // The stored time now lies 3600 seconds ahead, so the wait is 1200 + 3600 = 4800 seconds.
    EXPECT_EQ(store().getEventStaminaRemainTime(), 4800.0f);
}

TEST_F(EconomyTest, TreesAndHelp) {
    store().setTreeType(1, Apple);
    store().setTreeType(2, Cherry);
    EXPECT_EQ(store().getTreeType(1), Apple);
    // Numbers 0 and 2 both read back the Cherry set at 2, while 1 keeps its Apple. A plant time
    // set at 7 reads back at 2, so different numbers can name the same tree.
    EXPECT_EQ(store().getTreeType(0), Cherry);
    EXPECT_EQ(store().getTreeType(2), Cherry);
    store().setTreePlantTime(7, 123.5);
    EXPECT_EQ(store().getTreePlantTime(2), 123.5);
    store().setUsedHowHelp(true);
    EXPECT_TRUE(store().isHowHelpUsed());
}

TEST_F(EconomyTest, BalancesAndTheirCaps) {
    SequenceData& s = store();
    s.mMoney = SequenceData::cMaxMoney - 1;
    const std::int32_t earned = s.getAchieveScore(3);
    s.gainMoney(5);
    EXPECT_EQ(s.getMoney(), 9999999);
    // The balance stops at its cap after 1 of the 5 coins, but the achievement counts the full 5.
    // Stardrops below follow the same rule with their bingo counter.
    EXPECT_EQ(s.getAchieveScore(3), earned + 5);
    EXPECT_EQ(s.getMoney4Display(), 99999);

    s.mMoondust = 100;
    s.mMoondustSP = 10;
    // The SP balance is spent first: 30 takes the 10 SP and then 20 of the ordinary 100, leaving
    // 80. With 50 SP the ordinary balance is not touched.
    s.useMoondust(30);
    EXPECT_EQ(s.mMoondust, 80);
    EXPECT_EQ(s.getMoondustSP(), 0);
    s.mMoondust = 100;
    s.mMoondustSP = 50;
    s.useMoondust(30);
    EXPECT_EQ(s.mMoondust, 100);
    EXPECT_EQ(s.getMoondustSP(), 20);
    s.mMoondust = 800;
    s.mMoondustSP = 300;
    // The balance shown is the sum of both kinds, 800 + 300, while the display value stops at 999.
    // Each kind has its own cap of 99999.
    EXPECT_EQ(s.getMoondust(), 1100);
    EXPECT_EQ(s.getMoondust4Display(), 999);
    s.gainMoondust(200000);
    s.gainMoondustSP(200000);
    EXPECT_EQ(s.mMoondust, 99999);
    EXPECT_EQ(s.getMoondustSP(), 99999);

    s.mStardrop = 999;
    const std::int32_t drops = s.getBingoScore(BingoType::GotStardrop);
    s.gainStardrop();
    EXPECT_EQ(s.getStardrop(), 999);
    EXPECT_EQ(s.getBingoScore(BingoType::GotStardrop), drops + 1);

    s.mPowerDrink = 998;
    s.mSkillDrink = 999;
    s.gainPowerAndSkillDrink();
    s.gainPowerDrink();
    EXPECT_EQ(s.getPowerDrink(), 999);
    EXPECT_EQ(s.getSkillDrink(), 999);
    EXPECT_EQ(s.getPowerDrink4Display(), 99);
    s.gainRetryBell(5000);
    EXPECT_EQ(s.getRetryBell(), 999);
    EXPECT_EQ(s.getRetryBell4Display(), 99);

    // The running event has ID 1, so addEventItem() and getEventItem() work on entry 1; the Direct
    // variants take the entry as an argument.
    s.mEventItems[1] = 999;
    s.addEventItem();
    EXPECT_EQ(s.getEventItem(), 999);
    s.setEventItemDirect(1, 5000);
    EXPECT_EQ(s.getEventItemDirect(1), 999);
    s.setEventItemDirect(0, 40);
    s.useEventItem(0, 15);
    EXPECT_EQ(s.getEventItemDirect(0), 25);

    for (std::int32_t count = 0; count < 7; ++count) {
        s.mMoondustCount = count;
        EXPECT_EQ(s.isBonusMoondustReady(), count < 5) << count;
    }

    engine::LogCapture log;
    // There are two entries, so 2 is the first index out of range: it reads as 0 and logs one
    // warning.
    EXPECT_EQ(s.getEventItemDirect(2), 0);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
}

TEST_F(EconomyTest, SixteenBitBalancesSurviveARelaunch) {
    // The negative value checks that the sign survives 16-bit storage and that loading does not
    // clamp these balances to zero.
    for (const std::int32_t value : {999, -5}) {
        SequenceData& s = store();
        s.mEventItems = {value, value};
        s.mSkillDownDrink = value;
        s.mRetryBell = value;
        ASSERT_TRUE(s.SaveData());
        relaunch();
        mStore = nullptr;
        EXPECT_EQ(store().getEventItemDirect(0), value);
        EXPECT_EQ(store().getEventItem(), value);
        EXPECT_EQ(store().getSkillDownDrink(), value);
        EXPECT_EQ(store().getRetryBell(), value);
    }
}

TEST_F(EconomyTest, AStageIsScoredAndItsMembersGrow) {
    SequenceData& s = store();
    s.resetScore();
    CharaRecord& pip = owned(RumbletID::Pip);
    pip.skill = SkillID::Starholic;
    pip.skillLevel = 3;
    owned(RumbletID::Usa).level = 2;
    owned(RumbletID::Usa).exp = 9600;
    owned(RumbletID::Tora).level = 20;
    owned(RumbletID::Tora).exp = 123;
    // Members are separate copies, so the edits to the owned records have to be carried into the
    // slots before the stage is scored.
    for (int slot = 0; slot < 3; ++slot) s.downloadStatus(slot);
    (*s.mMembers)[2]->exp = 7;  // a level-20 member is not refreshed

    s.resetStageScore();
    s.addFruit(Apple);
    s.addFruit(Star);
    s.addShotNum();
    // One stamina less than five turns the stuffed bonus off, and it is also why 4 is stored as
    // the saved stamina below.
    s.useStamina();  // not stuffed
    s.adjustStageScore();

    // (3000 + floor(0.13 x 15000) + 15000) x 1.7 x 1.05, rounded up.
    EXPECT_EQ(s.getLikeBonus(), 1949);
    EXPECT_EQ(s.getScore(), 35609);
    EXPECT_EQ(s.getTotalScore(), 35609);
    EXPECT_EQ(s.getScoreBoard(0), 35609);
    EXPECT_EQ(s.mTotalStage, 1);
    EXPECT_EQ(s.mSavedStamina, 4);
    // A single shot meets the limits of one, two and three shots, so one stage raises three
    // counters.
    EXPECT_EQ(s.getBingoScore(BingoType::HIO), 1);
    EXPECT_EQ(s.getBingoScore(BingoType::ClearedInTwo), 1);
    EXPECT_EQ(s.getBingoScore(BingoType::ClearedInThree), 1);
    EXPECT_EQ(s.getBingoScore(BingoType::GotApple), 1);
    EXPECT_EQ(s.getBingoScore(BingoType::GotFruits), 2);
    EXPECT_EQ(s.getBingoScore(BingoType::GotFavorite), 1);

    EXPECT_EQ(owned(RumbletID::Pip).exp, 1000);
    // Usa passes a level and keeps the remainder of 550, while prevExp holds the 9600 from before
    // the stage. Tora, at level 20, gains nothing, and its slot keeps the 7 set above.
    EXPECT_EQ(owned(RumbletID::Usa).level, 3);
    EXPECT_EQ(owned(RumbletID::Usa).exp, 550);
    EXPECT_EQ(owned(RumbletID::Usa).prevExp, 9600);
    EXPECT_EQ(*s.getMember(1), owned(RumbletID::Usa));
    EXPECT_EQ(owned(RumbletID::Tora).exp, 123);
    EXPECT_EQ(s.getMember(2)->exp, 7);
}

// A damaged save near the int32 limit: the slot comes back in range, and a
// stage end on it neither overflows nor loses the level-up.
TEST_F(EconomyTest, AStageEndOnADamagedSlotStaysInRange) {
    constexpr std::int32_t cMax = std::numeric_limits<std::int32_t>::max();
    SequenceData& damaged = store();
    // Unclamped, another 1000 would exceed the int32 maximum of 2147483647.
    owned(RumbletID::Pip).exp = 2'147'483'000;
    damaged.mTotalScore = cMax - 5;
    damaged.mTotalFruits = cMax;
    damaged.mTotalStage = cMax;
    ASSERT_TRUE(damaged.SaveData());

    // The capture must be open before the relaunch, because the clamping message is logged while
    // the save is loaded.
    engine::LogCapture log;
    relaunch();
    mStore = nullptr;
    SequenceData& s = store();
    EXPECT_TRUE(log.contains("loaded values were out of range and have been clamped"));
    EXPECT_EQ(owned(RumbletID::Pip).exp, 9999);

    s.resetStageScore();
    s.addFruit(Apple);
    s.addFruit(Apple);  // the second fruit makes the stage score positive
    s.adjustStageScore();
    EXPECT_EQ(owned(RumbletID::Pip).level, 2);
    EXPECT_EQ(owned(RumbletID::Pip).exp, 999);  // 9999 + 1000, over one level
    // The totals were saved at or near the limit, so adding to them has to stop at the maximum
    // instead of wrapping to a negative number.
    EXPECT_EQ(s.getTotalScore(), cMax);
    EXPECT_EQ(s.mTotalFruits, cMax);
    EXPECT_EQ(s.mTotalStage, cMax);
}

TEST_F(EconomyTest, AGivenUpStageIsScoredButCountsNoChallenge) {
    SequenceData& s = store();
    s.resetScore();
    s.addFruit(Apple);
    s.addFruit(Pear);
    s.setGiveup();
    s.adjustStageScore();
    EXPECT_GT(s.getScore(), 0);
    EXPECT_EQ(s.getBingoScore(BingoType::HIO), 0);
    EXPECT_EQ(s.getBingoScore(BingoType::ClearedInThree), 0);
}

TEST_F(EconomyTest, TheScoreBoardKeepsTheLastTwentyStagesNewestFirst) {
    SequenceData& s = store();
    s.resetScore();
    s.useStamina();  // not stuffed
    for (int stage = 1; stage <= 21; ++stage) {
        s.resetStageScore();
        // Stage n adds n + 1 fruits and so scores n x 3000. Entry 0 is stage 21 with 63000 and
        // entry 19 is stage 2 with 6000; stage 1 has dropped off.
        for (int fruit = 0; fruit <= stage; ++fruit) s.addFruit(Apple);
        s.mShotNum = 4;
        s.mMissNum = 1;
        s.adjustStageScore();  // 3000 per fruit after the first
    }
    EXPECT_EQ(s.getScoreBoard(0), 21 * 3000);
    EXPECT_EQ(s.getScoreBoard(19), 2 * 3000);
    EXPECT_EQ(s.getTotalStageBonus(), 21);
}

TEST_F(EconomyTest, AGameIsScoredPaidAndSaved) {
    // The failure has to be set before the first store() call, because starting the store begins
    // the sign-in.
    engine::GameServices::failNext(engine::GameServicesOperation::Authenticate);
    SequenceData& s = store();
    step(2);
    ASSERT_FALSE(s.isAuthenticated());
    s.resetScore();
    s.mTotalStage = 40;
    s.mTotalScore = 8320;
    s.mMoney = 10;
    SaveDataManager::mScoreData.mCurrentRoutes->push_back(12);
    s.adjustGameScore();

    EXPECT_EQ(s.calcTotalMemberLevel(), 3);
    // Forty stages give the factor 1.3 and the member level total of 3 gives 1.03: 8320 x 1.3 x
    // 1.03 = 11140.48, so 11141. The payout of 2 takes money from 10 to 12 and is counted as
    // stardust too.
    EXPECT_EQ(s.getGameScore(), 11141);  // 8320 x 1.3 x 1.03, rounded up
    EXPECT_EQ(s.getMoney(), 12);
    EXPECT_EQ(s.getHighScore(), 11141);
    EXPECT_TRUE(s.isLastHighScore());
    EXPECT_EQ(s.getAchieveScore(0), 11141);
    EXPECT_EQ(s.getBingoScore(BingoType::MaxScore), 11141);
    EXPECT_EQ(s.getBingoScore(BingoType::GotStardusts), 2);
    EXPECT_EQ(s.getBingoScore(BingoType::Gameover), 1);
    EXPECT_TRUE(SaveDataManager::mScoreData.mCurrentRoutes->empty());
    // Signed out: the high score stays local, and is not sent later either.
    EXPECT_TRUE(engine::GameServices::scoreReports().empty());
    engine::GameServices::setAuthenticated(true);
    // The second game stays below the high score, so signing in late must not send the earlier
    // one.
    s.mTotalScore = 100;
    s.adjustGameScore();
    EXPECT_TRUE(engine::GameServices::scoreReports().empty());
    EXPECT_EQ(s.getHighScore(), 11141);

    // Nothing here calls SaveData(), so finding the score in the reloaded record shows that
    // adjustGameScore() saved it.
    SaveDataManager::reset();
    ASSERT_TRUE(SaveDataManager::Load(false));
    EXPECT_EQ(SaveDataManager::mScoreData.mHighScore, 11141);
}

TEST_F(EconomyTest, ANewHighScoreIsReportedWhileSignedIn) {
    SequenceData& s = store();
    step(2);  // the sign-in at start-up is answered
    ASSERT_TRUE(s.isAuthenticated());
    s.resetScore();
    s.mTotalStage = 1;
    s.mTotalScore = 1000;
    s.adjustGameScore();
    ASSERT_EQ(engine::GameServices::scoreReports().size(), 1u);
    EXPECT_EQ(engine::GameServices::scoreReports()[0].score, s.getHighScore());
    EXPECT_TRUE(s.showLeaderBoard());
}

TEST_F(EconomyTest, ANewGameStartsStuffedWithFiveApples) {
    SequenceData& s = store();
    s.resetScore();
    EXPECT_EQ(s.getStamina(), 5);
    EXPECT_THAT(s.getStaminaFruitsArray(), ElementsAre(Apple, Apple, Apple, Apple, Apple));
    EXPECT_TRUE(s.isStuffed());
    EXPECT_EQ(s.getStuffedBonus(), 1.2f);
    s.useStamina();
    // A Star in place of the used Apple does not bring the stuffed state back.
    s.addStamina(Star);
    EXPECT_FALSE(s.isStuffed());
}

}  // namespace
}  // namespace tw
