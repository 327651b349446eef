/*
 * Runs purchases against a scripted store that answers through PlatformCallbacks, so an answer
 * shows up only after a frame is delivered. A successful purchase gets a transaction id and stays
 * on an unfinished list until finish is called with that id; restore reports that list. The list
 * is kept in the data folder and so survives StoreClient::reset(), while owed answers and the
 * request log do not. The fixture gives a test its own folder and two known products.
 */
#include "engine/platform/store_client.h"

#include "engine/base/log.h"
#include "engine/platform/platform_callbacks.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_store.h"
#include "tests/engine/storage/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class StoreClientTest : public ::testing::Test {
protected:
    StoreClientTest() {
        // Set first, so that the store's saved list is looked for in this test's folder and not in
        // the one in use before.
        DataFolder::setCurrent(temp.path());
        PlatformCallbacks::reset();
        StoreClient::reset();
        StoreClient::setProducts({"Starter", "dust_30"});
    }
    ~StoreClientTest() override {
        // The reset drops owed answers, whose callbacks point into this fixture, before its
        // members go away.
        StoreClient::reset();
        PlatformCallbacks::reset();
        DataFolder::resetCurrent();
    }

    void nextFrame() { PlatformCallbacks::deliverDue(++frame); }
    void buy(std::string_view product) {
        StoreClient::purchase(product, [this](const StorePurchase& p) { answers.push_back(p); });
    }
    std::vector<StorePurchase> restored() {
        std::vector<StorePurchase> list;
        // The callback writes to a local, so it must be delivered before the return; this works
        // while the delay is 0 and the store is not silent.
        StoreClient::restore([&list](const std::vector<StorePurchase>& found) { list = found; });
        nextFrame();
        return list;
    }

    testing::TempFolder temp;
    std::vector<StorePurchase> answers;
    std::int64_t frame = 0;
};

TEST_F(StoreClientTest, APurchaseIsAnsweredLaterAndStaysUnfinishedUntilFinished) {
    buy("Starter");
    EXPECT_THAT(answers, IsEmpty());
    nextFrame();
    const StorePurchase bought{StoreStatus::Purchased, "Starter", "T1"};
    EXPECT_THAT(answers, ElementsAre(bought));
    // Restoring only reports the purchase and does not finish it.
    EXPECT_THAT(restored(), ElementsAre(bought));
    StoreClient::finish("T1");
    EXPECT_THAT(restored(), IsEmpty());
    buy("dust_30");
    nextFrame();
    // Finishing T1 does not free its number: the next purchase is T2.
    EXPECT_EQ(answers.back().transactionId, "T2");
    // The log starts with the product list because the fixture's constructor already set it.
    EXPECT_THAT(StoreClient::requests(),
                ElementsAre("products Starter,dust_30", "purchase Starter", "restore", "finish T1", "restore",
                            "purchase dust_30"));
}

TEST_F(StoreClientTest, ScriptedAnswersAndUnknownProducts) {
    struct Case {
        const char* name;
        StoreStatus status;
        const char* product;
        StoreStatus answered;
    };
    // The last two rows script a success, yet a product that was not set fails anyway. In all four
    // cases the answer names the product asked for, has no transaction id and leaves nothing
    // unfinished.
    for (const Case& c : {Case{"cancelled", StoreStatus::Cancelled, "Starter", StoreStatus::Cancelled},
                          Case{"failed", StoreStatus::Failed, "Starter", StoreStatus::Failed},
                          Case{"unknown product", StoreStatus::Purchased, "Acc_crown", StoreStatus::Failed},
                          Case{"empty product", StoreStatus::Purchased, "", StoreStatus::Failed}}) {
        SCOPED_TRACE(c.name);
        answers.clear();
        StoreClient::setAnswerStatus(c.status);
        buy(c.product);
        nextFrame();
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].status, c.answered);
        EXPECT_EQ(answers[0].productId, c.product);
        EXPECT_EQ(answers[0].transactionId, "");
        EXPECT_THAT(StoreClient::unfinished(), IsEmpty());
    }
}

TEST_F(StoreClientTest, DelaysSilenceAndOverridesAreScripted) {
    StoreClient::setDelayFrames(3);
    buy("Starter");
    // A delay of 3 lets three deliveries pass and answers in the fourth.
    for (int i = 0; i < 3; ++i) nextFrame();
    EXPECT_THAT(answers, IsEmpty());
    nextFrame();
    EXPECT_EQ(answers.size(), 1u);

    // A silent store takes the purchase all the same: restore finds it.
    StoreClient::setDelayFrames(0);
    StoreClient::setSilent(true);
    buy("dust_30");
    for (int i = 0; i < 5; ++i) nextFrame();
    EXPECT_EQ(answers.size(), 1u);
    // T1 for "Starter" and T2 for "dust_30", though only the first was answered.
    EXPECT_EQ(StoreClient::unfinished().size(), 2u);

    StoreClient::setSilent(false);
    // The answer now carries this product and id whatever was asked for: buying "Starter" is
    // answered as "dust_30" with T1.
    StoreClient::overrideAnswers("dust_30", "T1");
    buy("Starter");
    nextFrame();
    EXPECT_EQ(answers.back(), (StorePurchase{StoreStatus::Purchased, "dust_30", "T1"}));
    // T1 was already on the list, so the overridden answer must not add it a second time.
    EXPECT_EQ(StoreClient::unfinished().size(), 2u);  // T1 once
}

TEST_F(StoreClientTest, UnfinishedTransactionsOutliveTheRunAndABadFileStartsEmpty) {
    buy("Starter");
    nextFrame();
    StoreClient::reset();  // as a new run would start
    StoreClient::setProducts({"Starter"});
    EXPECT_THAT(restored(), ElementsAre(StorePurchase{StoreStatus::Purchased, "Starter", "T1"}));
    buy("Starter");
    nextFrame();
    EXPECT_EQ(answers.back().transactionId, "T2");  // numbers go on across runs

    LogCapture log;
    // An unknown id is only logged.
    StoreClient::finish("T9");
    EXPECT_TRUE(log.contains("[StoreClient] finish of T9, which is not unfinished"));
    const std::string junk = "garbage";
    // Overwrites the saved list behind the client's back. The restore after it finds the junk, so
    // the list is read from the file again and not from a copy in memory.
    ASSERT_TRUE(FileStore(temp.path() / "store").write("unfinished", std::vector<std::uint8_t>(junk.begin(), junk.end())));
    EXPECT_THAT(restored(), IsEmpty());
    EXPECT_TRUE(log.contains("[StoreClient] the unfinished transactions are unreadable"));
}

TEST_F(StoreClientTest, ResetDropsWhatIsOwed) {
    buy("Starter");
    StoreClient::reset();
    nextFrame();
    EXPECT_THAT(answers, IsEmpty());
    // The fixture's "products" entry is gone too, so reset clears the whole log.
    EXPECT_THAT(StoreClient::requests(), IsEmpty());
}

}  // namespace
}  // namespace engine
