#include "tests/screens/scout/scout_buy_fixture.h"

#include "screens/scout/granted_transactions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace tw {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ScoutStoreTest : public testing::BuyTest {
protected:
    // The limited moondust: 100 SP moondust, 3 patronage and its flag.
    const PurchaseRewardData& limitedDust() const { return entry(0, 2); }
    bool gotLimitedDust() const { return data().getMoondustSP() == 100 && data().isShopFlag(32768); }
    // A new player's save and an empty store folder.
    void startAfresh() {
        resetStore();
        for (const auto& entry : std::filesystem::directory_iterator(temp.path())) std::filesystem::remove_all(entry);
        SaveDataManager::reset();
        SequenceData::GetInstance().LoadData(false);
    }
    // A later run of the game: the store as the platform keeps it, the hub
    // booted anew and the window opened by taps.
    void openInANewRun() {
        resetStore();
        boot();
        world->getRumblet()->setFreeze(true);
        play(taps(30, 4));
        open(-1);
        steps(400);
    }
};

TEST_F(ScoutStoreTest, APurchasedAnswerGrantsOnceAndFinishes) {
    boot();
    engine::StoreClient::setDelayFrames(30);
    const ProgressSnapshot before = snapshot();
    engine::LogCapture log;
    ASSERT_TRUE(buy(limitedDust()));
    EXPECT_TRUE(gotLimitedDust());
    EXPECT_EQ(snapshot().patronage, before.patronage + 3);
    EXPECT_TRUE(log.contains("[UIScoutWindow] store asked: dust_100_limited"));
    EXPECT_TRUE(log.contains("[UIScoutWindow] store answered: Purchased dust_100_limited T1"));
    EXPECT_TRUE(log.contains("[UIScoutWindow] saved"));
    EXPECT_EQ(SaveDataManager::mScoreData.mMoondustSP, 100);
    EXPECT_THAT(engine::StoreClient::unfinished(), IsEmpty());
    const std::vector<std::string>& asked = engine::StoreClient::requests();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0], "products Starter,dust_100_limited,Pack_adventure,Pack_marines,Pack_horses,Acc_five,Donate_s,"
                        "Donate_m,Filter_vip,Halloween_box,Halloween_candy");
    EXPECT_EQ(asked[1], "purchase dust_100_limited");
    EXPECT_EQ(asked[2], "finish T1");
}

TEST_F(ScoutStoreTest, AnswersOtherThanAFreshPurchaseOfTheProductGrantNothing) {
    struct StoreCase {
        const char* name;
        std::function<void()> script;
        const char* answered;  // the window's log of the answer; empty for none
    };
    const std::vector<StoreCase> cases = {
        {"cancelled", [] { engine::StoreClient::setAnswerStatus(engine::StoreStatus::Cancelled); },
         "store answered: Cancelled dust_100_limited"},
        {"failed", [] { engine::StoreClient::setAnswerStatus(engine::StoreStatus::Failed); },
         "store answered: Failed dust_100_limited"},
        {"no answer", [] { engine::StoreClient::setSilent(true); }, ""},
        {"an answer after the limit", [] { engine::StoreClient::setDelayFrames(int(UIScoutWindow::cStoreAnswerLimit * 60) + 30); },
         ""},
        {"another product's answer", [] { engine::StoreClient::overrideAnswers("Starter", std::nullopt); },
         "store answered: Purchased Starter T"},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetStore();
        boot();
        c.script();
        ASSERT_TRUE(data().SaveData());
        const std::vector<std::uint8_t> file = saveFile();
        const ProgressSnapshot before = snapshot();
        sounds();
        engine::LogCapture log;
        ASSERT_TRUE(buy(limitedDust()));
        if (*c.answered) {
            EXPECT_TRUE(log.contains(std::string("[UIScoutWindow] ") + c.answered));
        } else {
            EXPECT_TRUE(log.contains("[UIScoutWindow] refused: the store did not answer within 10 s"));
        }
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(saveFile(), file);
        EXPECT_THAT(sounds(), ElementsAre("Beep"));
        EXPECT_THAT(engine::StoreClient::requests(), Contains("purchase dust_100_limited"));
        EXPECT_EQ(log.contains("finish"), false);
        steps(60);  // a late answer still grants nothing
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(ScoutStoreTest, ASecondDeliveryOfOneTransactionGrantsNothingMore) {
    boot();
    ASSERT_TRUE(buy(limitedDust()));
    ASSERT_TRUE(gotLimitedDust());
    const ProgressSnapshot once = snapshot();
    engine::StoreClient::overrideAnswers(std::nullopt, "T1");
    engine::LogCapture log;
    ASSERT_TRUE(buy(limitedDust()));
    EXPECT_TRUE(log.contains("[UIScoutWindow] refused: transaction T1 was granted before"));
    EXPECT_EQ(snapshot(), once);
}

TEST_F(ScoutStoreTest, APurchaseLeftUngrantedByAStoppedRunIsGrantedAtTheNextOpeningOnce) {
    // The first run: the store took the purchase, then the run stopped.
    boot();
    engine::StoreClient::purchase("dust_100_limited", nullptr);
    ASSERT_EQ(engine::StoreClient::unfinished().size(), 1u);
    const ProgressSnapshot before = snapshot();

    for (int run = 2; run <= 3; ++run) {
        SCOPED_TRACE(run);
        engine::LogCapture log;
        openInANewRun();
        ASSERT_TRUE(isOpen());
        EXPECT_EQ(log.contains("[UIScoutWindow] store restored: Purchased dust_100_limited T1"), run == 2);
        EXPECT_TRUE(gotLimitedDust());
        EXPECT_EQ(snapshot().patronage, before.patronage + 3);
        EXPECT_THAT(engine::StoreClient::unfinished(), IsEmpty());
        if (run == 2) {
            EXPECT_THAT(engine::StoreClient::requests(), Contains("finish T1"));
            EXPECT_THAT(presentations(log), ElementsAre(box(ItemID::Moondust)));
        } else {
            EXPECT_THAT(presentations(log), IsEmpty());
        }
        window->stopAllSequences();
    }
}

// A full disk at the grant: the gains stay in memory and the transaction
// unfinished. The next hub's window must finish it without granting again,
// whether or not a save elsewhere has written the gains meanwhile.
TEST_F(ScoutStoreTest, APurchaseWhoseSaveFailedIsNotGrantedAgainByTheNextWindow) {
    for (const bool savedElsewhere : {true, false}) {
        SCOPED_TRACE(savedElsewhere ? "saved elsewhere" : "not saved since");
        startAfresh();
        boot();
        ASSERT_EQ(data().getMoondustSP(), 0);
        SaveDataManager::injectFileFaults({.failWriteAfterBytes = std::nullopt, .failRename = true});
        engine::LogCapture log;
        ASSERT_TRUE(buy(limitedDust()));
        SaveDataManager::injectFileFaults({});
        EXPECT_TRUE(log.contains("[UIScoutWindow] not saved"));
        ASSERT_TRUE(gotLimitedDust());
        ASSERT_EQ(engine::StoreClient::unfinished().size(), 1u);
        if (savedElsewhere) {
            ASSERT_TRUE(data().SaveData());
        }

        openInANewRun();
        ASSERT_TRUE(isOpen());
        EXPECT_EQ(data().getMoondustSP(), 100);
        EXPECT_THAT(engine::StoreClient::unfinished(), IsEmpty());
        EXPECT_THAT(presentations(log), ElementsAre(box(ItemID::Moondust)));  // the first window's reveal only
        window->stopAllSequences();
        ASSERT_TRUE(SaveDataManager::Load(false));
        EXPECT_EQ(SaveDataManager::mScoreData.mMoondustSP, 100);  // as the file holds it
    }
}

// Without the record of what was granted nothing is granted: the purchase
// stays with the store and comes at the first opening that can record it.
TEST_F(ScoutStoreTest, APurchaseThatCannotBeRecordedAsGrantedWaitsForTheNextOpening) {
    boot();
    const ProgressSnapshot before = snapshot();
    const std::filesystem::path granted = temp.path() / engine::StoreClient::cFolder / GrantedTransactions::cFileName;
    std::filesystem::create_directories(granted);  // no file can be written in its place
    engine::LogCapture log;
    ASSERT_TRUE(buy(limitedDust()));
    EXPECT_TRUE(log.contains("[UIScoutWindow] refused: transaction T1 could not be recorded"));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(engine::StoreClient::unfinished().size(), 1u);

    std::filesystem::remove(granted);
    openInANewRun();
    ASSERT_TRUE(isOpen());
    EXPECT_TRUE(gotLimitedDust());
    EXPECT_THAT(engine::StoreClient::unfinished(), IsEmpty());
    window->stopAllSequences();
}

TEST_F(ScoutStoreTest, AnUnfinishedPurchaseOfAProductNotSoldThroughTheStoreIsKeptUngranted) {
    engine::StoreClient::setProducts({"Acc_crown"});  // a store of another build: the crown costs moondust here
    engine::StoreClient::purchase("Acc_crown", nullptr);
    resetStore();
    boot();
    const ProgressSnapshot before = snapshot();
    engine::LogCapture log;
    open(-1);
    steps(60);
    EXPECT_TRUE(log.contains("[UIScoutWindow] unfinished Purchased Acc_crown T1 is not for sale here: kept"));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(engine::StoreClient::unfinished().size(), 1u);
    EXPECT_FALSE(window->isDetailsShown());
    EXPECT_TRUE(isOpen());
}

TEST_F(ScoutStoreTest, TheStarterSetIsBoughtThroughTheWindowAndRevealed) {
    // The set's characters are drawn from the clock: held, they are the same
    // new ones every run, none stopping to ask for a raise.
    engine::LocalClock::set(engine::LocalDateTime{2026, 6, 1, 8, 0, 0});
    boot();
    open(100);
    steps(16);
    engine::LogCapture log;
    play("down +1 0 30 -80\nup +2 0\n" + taps(10, 60));
    steps(4800);
    EXPECT_TRUE(log.contains("[UIScoutWindow] store answered: Purchased Starter T1"));
    EXPECT_EQ(presentations(log).size(), 14u);  // ten characters, four items
    EXPECT_TRUE(log.contains("[UIScoutWindow] message: " + UIMessages::getMessage(13093)));
    EXPECT_EQ(window->getItemState(0, 0), ItemStates::cSoldOut);
    EXPECT_FALSE(window->isDetailsShown());
    EXPECT_TRUE(isOpen());
}

}  // namespace
}  // namespace tw
