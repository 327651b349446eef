/*
 * Runs purchases in the shop scene and compares progress, save file, sounds and log before and
 * after. The first three tests hand an entry to the window's buying sequence through buy(), which
 * ends once the sequence is done; the last two tap tabs, items and the buy button with scripted
 * input. A test calls boot() before anything else, because the window, the catalogue and the
 * player's data come from the scene it starts. Refusals must leave both the data in memory and the
 * saved bytes as they were.
 */
#include "tests/screens/scout/scout_buy_fixture.h"

#include "engine/base/quaternion_math.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace tw {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class ScoutBuyTest : public testing::BuyTest {};

// Builds an entry by hand for combinations the catalogue may not hold. A content of -1 leaves that
// place empty, and fields not set here keep their defaults.
PurchaseRewardData made(int category, int index, PaymentKind kind, int price, std::array<int, 3> contents,
                        ProductId product = ProductId::Invalid) {
    PurchaseRewardData r;
    r.category = category;
    r.index = index;
    r.nameId = 20200;
    r.paymentKind = kind;
    r.price = price;
    r.productId = product;
    r.contents = contents;
    return r;
}

int countOf(const engine::LogCapture& log, std::string_view fragment) {
    // Counts log entries, so an entry containing the fragment twice still counts once.
    return int(std::count_if(log.entries().begin(), log.entries().end(),
                             [fragment](const engine::LogEntry& e) { return e.message.find(fragment) != std::string::npos; }));
}

TEST_F(ScoutBuyTest, EachCurrencyPaysOnceAndAShortfallChangesNothing) {
    struct PayCase {
        const char* name;
        PurchaseRewardData entry;
        // Sets the currency to exactly n, while held below reads it back as one total.
        std::function<void(SequenceData&, int)> hold;
        std::function<int(const SequenceData&)> held;
        std::string shortfall;
        std::function<bool(const SequenceData&)> gained;
    };
    // entry() reads the catalogue through the window, so the scene has to run before the table is
    // built. The rows hold copies, which stay usable after the boot inside the loop.
    boot();
    auto money = [](SequenceData& d, int n) { d.mMoney = n; };
    auto moneyHeld = [](const SequenceData& d) { return d.getMoney(); };
    const std::vector<PayCase> cases = {
        {"stardust", entry(2, 0), money, moneyHeld, "You need 1 more stardust.",
         [](const SequenceData& d) { return d.getPowerDrink() == 1; }},
        {"moondust, both counters", entry(2, 3),
         [](SequenceData& d, int n) {
             // Splits n over both counters without losing the remainder: 10 becomes 3 and 7.
             // Neither counter covers the price alone, so the payment has to draw on both.
             d.mMoondustSP = n / 3;
             d.mMoondust = n - n / 3;
         },
         [](const SequenceData& d) { return d.getMoondust(); }, "You need 1 more moondust.",
         [](const SequenceData& d) { return d.getPowerDrink() == 2 && d.getSkillDrink() == 2; }},
        {"pumpkins", made(2, 4, PaymentKind::Halloween, 10, {1004, -1, -1}),
         [](SequenceData& d, int n) { d.setEventItemDirect(0, n); },
         [](const SequenceData& d) { return d.getEventItemDirect(0); }, "You need 1 more pumpkins.",
         [](const SequenceData& d) { return d.getRetryBell() == 1; }},
        {"Christmas costs stardust", entry(0, 5), money, moneyHeld, "You need 1 more stardust.",
         [](const SequenceData& d) { return d.isOwned(RumbletID::Chu); }},
        {"an unknown kind costs stardust", made(2, 2, static_cast<PaymentKind>(9), 150, {1002, -1, -1}), money,
         moneyHeld, "You need 1 more stardust.", [](const SequenceData& d) { return d.getSkillDrink() == 1; }},
    };
    for (const PayCase& c : cases) {
        SCOPED_TRACE(c.name);
        boot();
        SequenceData& d = data();
        // Starts the counters at zero, so that gained can test for exact amounts.
        d.mPowerDrink = d.mSkillDrink = d.mRetryBell = 0;
        // One unit short, which is the number the message has to name.
        c.hold(d, c.entry.price - 1);
        ASSERT_TRUE(d.SaveData());
        const std::vector<std::uint8_t> file = saveFile();
        const ProgressSnapshot before = snapshot();
        // Called to drop the sounds recorded so far, so the check below hears this purchase alone.
        sounds();
        engine::LogCapture log;
        // True means that the sequence ended within its frame limit, not that something was
        // bought. A refusal passes here as well, so the outcome is judged by the checks that
        // follow.
        ASSERT_TRUE(buy(c.entry));
        EXPECT_TRUE(log.contains("[UIScoutWindow] message: " + c.shortfall));
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(saveFile(), file);
        EXPECT_THAT(sounds(), ElementsAre("Beep"));
        EXPECT_FALSE(child("EXMSGWindow").activeSelf());

        // With exactly the price in hand, one payment has to bring the total down to 0.
        c.hold(d, c.entry.price);
        log.clear();
        ASSERT_TRUE(buy(c.entry));
        EXPECT_EQ(c.held(d), 0);
        EXPECT_TRUE(c.gained(d));
        EXPECT_EQ(countOf(log, "[UIScoutWindow] paid "), 1);
        EXPECT_EQ(countOf(log, "[UIScoutWindow] saved"), 1);
        EXPECT_NE(saveFile(), file);
        // The saved copy must match the live data, which shows that the save came after both
        // payment and grant.
        EXPECT_EQ(SaveDataManager::mScoreData.mMoney, d.mMoney);
        EXPECT_EQ(SaveDataManager::mScoreData.mPowerDrink, d.mPowerDrink);
        // Only the first sound is fixed, since what follows depends on the kind of item.
        EXPECT_EQ(sounds().front(), "Cashing");
    }
}

TEST_F(ScoutBuyTest, EntriesThatGrantNothingAreRefusedBeforePayment) {
    boot();
    const PurchaseRewardData fiveHats = entry(2, 15);
    // The same contents are granted when the entry is bought as it stands in the catalogue; priced
    // in stardust, they must be refused.
    PurchaseRewardData fiveHatsForStardust = fiveHats;
    fiveHatsForStardust.paymentKind = PaymentKind::Stardust;
    fiveHatsForStardust.price = 10;
    struct RefusedCase {
        const char* name;
        PurchaseRewardData entry;
    };
    const std::vector<RefusedCase> cases = {
        {"the pumpkin box (category 4)", entry(4, 2)},
        {"a Halloween hat (category 4)", entry(4, 3)},
        {"the Halloween box hands over to category 4", entry(4, 0)},
        {"category 2 past index 14", fiveHatsForStardust},
        {"another category", made(7, 0, PaymentKind::Stardust, 10, {-1, -1, -1})},
        {"a character entry without a character", made(0, 1, PaymentKind::Stardust, 10, {-1, -1, -1})},
        {"a character entry holding an item", made(0, 1, PaymentKind::Stardust, 10, {1001, -1, -1})},
        {"a draw outside the ten-draw", made(0, 1, PaymentKind::Stardust, 10, {999, -1, -1})},
        {"drinks shown with a hat", made(2, 3, PaymentKind::Stardust, 10, {1001, 1100, -1})},
        {"a negative price", made(2, 0, PaymentKind::Stardust, -5, {1001, -1, -1})},
        {"a store item without a product", made(0, 0, PaymentKind::Purchase, 0, {12, -1, -1})},
        {"a store product without a catalogue entry", made(3, 0, PaymentKind::Purchase, 0, {-1, -1, -1},
                                                           ProductId::Donate_l)},
        {"a store product that grants nothing", made(3, 0, PaymentKind::Purchase, 0, {-1, -1, -1}, ProductId::Max)},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        SequenceData& d = data();
        // Plenty of each currency, so a refusal cannot be a shortfall in disguise.
        d.mMoney = 5000;
        d.mMoondustSP = 5000;
        d.setEventItemDirect(0, 5000);
        ASSERT_TRUE(d.SaveData());
        const std::vector<std::uint8_t> file = saveFile();
        const ProgressSnapshot before = snapshot();
        // The request list keeps growing through the test, so its length is compared rather than
        // expected to be zero.
        const std::size_t asked = engine::StoreClient::requests().size();
        sounds();
        engine::LogCapture log;
        // The check made in advance has to agree with what the sequence then does.
        EXPECT_FALSE(window->grantsSomething(c.entry));
        ASSERT_TRUE(buy(c.entry));
        EXPECT_TRUE(log.contains("[UIScoutWindow] refused: "));
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(saveFile(), file);
        EXPECT_EQ(engine::StoreClient::requests().size(), asked);
        EXPECT_THAT(sounds(), ElementsAre("Beep"));
    }
    // Counterparts that must be accepted, so that a check refusing everything would fail here.
    EXPECT_TRUE(window->grantsSomething(fiveHats));
    EXPECT_TRUE(window->grantsSomething(entry(1, 0)));  // the ten-draw
    EXPECT_TRUE(window->grantsSomething(entry(4, 1)));  // Halloween candy, from the store
}

TEST_F(ScoutBuyTest, ANegativeShopFlagBitSetsItsLowSixBits) {
    boot();
    // Keeping the low six bits maps any number to 0 to 63: 64 becomes 0, -1 becomes 63, and -63
    // becomes 1, whose mask is 2.
    for (auto [bit, mask] : {std::pair{64, std::uint64_t{1}}, {-1, std::uint64_t{1} << 63}, {-63, std::uint64_t{2}}}) {
        SCOPED_TRACE(bit);
        // Cleared for each case, since flags from the previous purchase would otherwise remain in
        // the mask.
        data().mShopFlags = 0;
        data().mMoney = 10;
        PurchaseRewardData flag = made(3, 6, PaymentKind::Stardust, 10, {-1, -1, -1});
        flag.shopFlagBit = bit;
        ASSERT_TRUE(buy(flag));
        EXPECT_EQ(data().mShopFlags, mask);
    }
}

// Tab 3 through the window: tab, item and buy button tapped as a player would.
TEST_F(ScoutBuyTest, TabThreeOpensItsChainOneBuyAfterAnother) {
    boot();
    data().mMoney = 99999;
    data().mMoondustSP = 99999;
    open(-1);
    steps(60);
    play("down +1 0 120 290\nup +2 0");
    steps(10);
    ASSERT_EQ(window->getCurrentTab(), 3);
    auto piece = [this](std::string_view name) -> engine::SceneObject& {
        // Searches from the parent's transform, which also reaches a piece that is still inactive.
        return engine.scenes().findObject("Athletic")->transform().find(name)->sceneObject();
    };
    engine::SceneObject& smallGround = piece("SmallGround");
    ASSERT_FALSE(smallGround.activeSelf());
    // Bits of items 2 .. 10 and 12, in the order the chain opens them.
    const std::vector<std::pair<int, int>> chain = {{2, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 4},
                                                    {7, 5}, {8, 6}, {9, 7}, {10, 8}, {12, 10}};
    for (auto [item, bit] : chain) {
        SCOPED_TRACE(item);
        // Fails at once if an earlier purchase did not open this item, before any tap goes astray.
        ASSERT_EQ(window->getItemState(3, item), ItemStates::cAvailable);
        // Scrolled so the item sits left of the centre, then tapped and bought.
        float x = float(item) * UIScoutWindow::ItemSpacing - window->getScroll();
        // Beyond 250 the list is dragged 300 to the left first. The place is computed again after
        // 90 frames, because the scroll position is not simply the old one plus the drag.
        if (x > 250.0f) {
            play("down +1 0 200 0\nmove +2 0 100 0\nmove +3 0 0 0\nmove +4 0 -100 0\nup +5 0");
            steps(90);
            x = float(item) * UIScoutWindow::ItemSpacing - window->getScroll();
        }
        // Even items stand in the upper row, odd ones in the lower.
        const int y = item % 2 == 0 ? 103 : -150;
        // Taps the item, then the buy button on frame 10. The message taps start on frame 30 and
        // come 75 frames apart, at 30, 105 and 180, so the 300 frames below cover them all.
        play("down +1 0 " + std::to_string(x) + " " + std::to_string(y) + "\nup +2 0\ndown +10 0 30 -80\nup +11 0\n" +
             taps(30, 3));
        steps(300);
        ASSERT_FALSE(window->isDetailsShown());
        EXPECT_TRUE(data().isShopFlag(std::uint64_t{1} << bit));
        EXPECT_EQ(window->getItemState(3, item), ItemStates::cSoldOut);
        if (bit == 4) {
            EXPECT_TRUE(smallGround.activeSelf());
        }
    }
    // Looks at the whole chain again, because a later refresh could have reopened an item sold
    // earlier.
    for (auto [item, bit] : chain) EXPECT_EQ(window->getItemState(3, item), ItemStates::cSoldOut) << item;
    EXPECT_TRUE(piece("WatersidePark").activeSelf());
    EXPECT_FALSE(piece("Barricade").activeSelf());
    EXPECT_TRUE(isOpen());
}

TEST_F(ScoutBuyTest, ABoughtItemIsShownInItsBoxAndBrowsingResumes) {
    boot();
    data().mMoney = 1000;
    open(-1);
    steps(60);
    // Tab 2, dragged, then item 7 (the helmet, a stardust price) bought.
    play("down +1 0 0 290\nup +2 0\n"
         "down +5 0 0 0\nmove +6 0 -200 0\nup +7 0\n");
    steps(60);
    // Read after the drag has had 60 frames to settle; the purchase must bring the list back to
    // exactly this position.
    const float scroll = window->getScroll();
    const float x = 7 * UIScoutWindow::ItemSpacing - scroll;
    // Drops the sounds of the tab change and the drag, which are not part of the list expected at
    // the end.
    sounds();
    engine::LogCapture log;
    // Item 7 is odd and so is tapped in the lower row, followed by the buy button and three taps
    // that dismiss messages.
    play("down +1 0 " + std::to_string(x) + " -150\nup +2 0\ndown +10 0 30 -80\nup +11 0\n" + taps(40, 3));
    steps(300);
    EXPECT_TRUE(log.contains("[UIScoutWindow] paid 500 stardust, 500 left"));
    EXPECT_THAT(presentations(log), ElementsAre(box(DecorID::Hat_Helmet)));
    EXPECT_TRUE(log.contains("[UIScoutWindow] message: You got Helmet!"));
    EXPECT_TRUE(data().isDecorFlag(DecorID::Hat_Helmet));
    EXPECT_EQ(window->getItemState(2, 7), ItemStates::cSoldOut);
    EXPECT_FALSE(window->isDetailsShown());
    EXPECT_EQ(window->getCurrentTab(), 2);
    EXPECT_EQ(window->getScroll(), scroll);
    EXPECT_THAT(sounds(), ElementsAre("Select", "Select", "Cashing", "Gachaget", "Click"));
    EXPECT_TRUE(isOpen());
}

}  // namespace
}  // namespace tw
