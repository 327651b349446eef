/*
 * Checks what the shop window's grantProduct writes to the player's save and what seq_RevealGains
 * then shows for it. One table, productCases, holds for each product the counters it adds, the
 * item boxes and the closing message; the grant test compares the first with a snapshot of the
 * save, the reveal test compares the rest with the log. Grants add to whatever the save and the
 * window's gainedCharas already hold, so the table-driven tests empty both before each case. The
 * last test goes through a whole purchase instead and reads the drawn characters back from the
 * log.
 */
#include "tests/screens/scout/scout_buy_fixture.h"

#include "engine/base/quaternion_math.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tw {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A catalogue naming every product once, on tab 1 at the product's value:
// a draw for the friend ticket, Gao for the single scouts, three
// characters in each pack.
std::string everyProductCatalogue() {
    std::string text = "h\nh\n";
    for (int v = 0; v < int(ProductId::Max); ++v) {
        const auto product = static_cast<ProductId>(v);
        std::string codes = "-1,-1,-1";
        if (product == ProductId::Friendticket) codes = "999,-1,-1";
        // Both ranges rely on the order of the ProductId values: a product inserted between
        // Scout_gao and Scout_kero, or between Pack_adventure and Pack_hiyoko, would get these
        // character codes too.
        if (v >= int(ProductId::Scout_gao) && v <= int(ProductId::Scout_kero)) codes = "12,-1,-1";
        if (v >= int(ProductId::Pack_adventure) && v <= int(ProductId::Pack_hiyoko)) codes = "5,24,50";
        text += "1,p," + std::to_string(v) + ",20000,0,0," + std::string(enumName(product)) + ",0," + codes + "\n";
    }
    return text;
}

// Zero counters and nobody owned.
void freshStore(SequenceData& d) {
    d.mMoney = d.mMoondust = d.mMoondustSP = 0;
    d.mPowerDrink = d.mSkillDrink = d.mSkillDownDrink = d.mRetryBell = 0;
    // This field holds the patronage that getPatronage reports; left over from an earlier case it
    // would also change what dust_30 gives.
    d.mReservedInt1 = 0;
    d.mEventStamina = 0;
    d.mEventItems = {};
    d.mShopFlags = d.mDecorFlags = 0;
    d.mOwned->fill(std::nullopt);
}

// Bit n stands for the decoration whose enum value is n. The one is widened to 64 bits before the
// shift, so values up to 63 fit.
std::uint64_t decorBits(std::initializer_list<DecorID> decors) {
    std::uint64_t bits = 0;
    for (DecorID d : decors) bits |= std::uint64_t{1} << int(d);
    return bits;
}

class ScoutGrantTest : public testing::BuyTest {
protected:
    // The catalogue has to exist before boot() and be kept across scenes, since boot() loads the
    // demo scene in Single mode, which replaces the scene the object was created in.
    void bootWithEveryProduct() {
        auto& catalogue = engine.scenes().createObject("ShopPurchaser").addComponent<Purchaser>();
        engine.scenes().keepAcrossScenes(catalogue.sceneObject());
        catalogue.LoadShopDataFromText(everyProductCatalogue(), "every product");
        boot();
    }
};

// What each product gives on a fresh store, and what its reveal shows after
// its characters.
struct ProductCase {
    ProductId product;
    // Compared whole with the snapshot, so a counter left out of a row is expected to stay zero.
    // An empty value also means that grantProduct must return false.
    ProgressSnapshot gives;  // owned: how many characters join
    std::vector<std::string> boxes;
    // Id of the text that closes the reveal; 0 means that none is checked.
    int message = 0;
};

std::vector<ProductCase> productCases() {
    using P = ProductId;
    using D = DecorID;
    using I = ItemID;
    auto item = [](I i) { return testing::BuyTest::box(i); };
    auto decor = [](D d) { return testing::BuyTest::box(d); };
    // The SP part comes first, then the ordinary part: dust_300 is 200 SP and 100 ordinary
    // moondust. Every size shows the one Moondust box and message 13099, which names the sum, here
    // 300.
    auto dust = [&](P p, int sp, int ordinary, int patronage, std::uint64_t flags = 0) {
        return ProductCase{p, {.moondust = ordinary, .moondustSP = sp, .patronage = patronage, .shopFlags = flags},
                           {item(I::Moondust)}, 13099};
    };
    const std::vector<std::string> packDrinks = {item(I::PowerDrink), item(I::SkillDrink)};
    std::vector<ProductCase> cases = {
        {P::Invalid, {}, {}},
        {P::Friendticket, {.owned = 1}, {}},
        {P::Pack_drinks, {.powerDrinks = 2, .skillDrinks = 2}, packDrinks},
        {P::Donate_s, {.patronage = 3}, {}, 13098},
        {P::Donate_m, {.patronage = 5}, {}, 13098},
        {P::Donate_l, {.patronage = 9}, {}, 13098},
        {P::Halloween_box, {}, {}},
        {P::Halloween_candy, {.eventStamina = 99}, {item(I::HalloweenCandy)}},
        {P::Acc_crown, {.decorations = decorBits({D::Hat_Crown})}, {decor(D::Hat_Crown)}},
        {P::Acc_silkhat, {.decorations = decorBits({D::Hat_Silkhat})}, {decor(D::Hat_Silkhat)}},
        {P::Acc_straw, {.decorations = decorBits({D::Hat_Straw})}, {decor(D::Hat_Straw)}},
        {P::Acc_angel, {.decorations = decorBits({D::AngelWing})}, {decor(D::AngelWing)}},
        {P::Acc_evil, {.decorations = decorBits({D::EvilWing})}, {decor(D::EvilWing)}},
        {P::Acc_five,
         {.decorations = decorBits({D::Hat_Crown, D::Hat_Silkhat, D::Hat_Straw, D::AngelWing, D::EvilWing})},
         {decor(D::Hat_Crown), decor(D::Hat_Silkhat), decor(D::Hat_Straw), decor(D::AngelWing), decor(D::EvilWing)}},
        {P::Filter_vip, {.shopFlags = 8}, {}, 13102},
        {P::Pack_retrybell, {.retryBells = 10}, {item(I::Retrybell)}},
        {P::Starter,
         {.moondust = 100, .powerDrinks = 2, .skillDrinks = 2, .skillDownDrinks = 2, .retryBells = 10, .patronage = 3,
          .shopFlags = 16384, .owned = 10},
         {item(I::PowerDrink), item(I::SkillDrink), item(I::SkillDownDrink), item(I::Retrybell)}},
        {P::Friendticket10, {.owned = 10}, {}},
        dust(P::dust_30, 30, 0, 3),
        dust(P::dust_60, 60, 0, 3),
        dust(P::dust_100_limited, 100, 0, 3, 32768),
        dust(P::dust_100, 100, 0, 5),
        dust(P::dust_300, 200, 100, 9),
        dust(P::dust_600, 400, 200, 9),
        dust(P::dust_2500, 1600, 900, 9),
        {P::Max, {}, {}},
    };
    // The six single scouts and the five packs differ only in their characters, which the table
    // does not name, so each group shares one row shape.
    for (P p : {P::Scout_gao, P::Scout_kuma, P::Scout_zou, P::Scout_chu, P::Scout_wan, P::Scout_kero}) {
        cases.push_back({p, {.owned = 1}, {}});
    }
    for (P p : {P::Pack_adventure, P::Pack_marines, P::Pack_horses, P::Pack_eto01, P::Pack_hiyoko}) {
        cases.push_back({p, {.powerDrinks = 1, .skillDrinks = 1, .owned = 3}, packDrinks});
    }
    return cases;
}

TEST_F(ScoutGrantTest, EveryProductChangesExactlyTheCountersOfItsRow) {
    bootWithEveryProduct();
    const std::vector<ProductCase> cases = productCases();
    // A product added to the enum before Max without a row in productCases fails here, before any
    // case runs.
    ASSERT_EQ(cases.size(), std::size_t(ProductId::Max) + 2);  // every value, Invalid and Max too
    for (const ProductCase& c : cases) {
        SCOPED_TRACE(enumName(c.product));
        freshStore(data());
        // No reveal runs in this test to empty the list, so the characters of the case before
        // would be counted again.
        window->gainedCharas.clear();
        engine::LogCapture log;
        const bool granted = window->grantProduct(c.product, world);
        // A flag alone counts as a grant: Filter_vip must return true, while Halloween_box,
        // Invalid and Max give nothing and must return false.
        EXPECT_EQ(granted, c.gives != ProgressSnapshot{});
        EXPECT_EQ(snapshot(), c.gives);
        // With nobody owned at the start, the list and the roster must grow by the same number:
        // ten draws have to bring ten different characters, each marked new.
        EXPECT_EQ(int(window->gainedCharas.size()), c.gives.owned);
        for (const GainedChara& g : window->gainedCharas) EXPECT_TRUE(g.isNew);
    }
}

TEST_F(ScoutGrantTest, WithEveryCharacterGrownDrawsGiveDrinksAndTheRestStillComes) {
    bootWithEveryProduct();
    // Puts every character on the roster at its highest power, level and skill level, so that a
    // draw has nobody left to add or raise. The assertion inside leaves only this lambda, not the
    // test, when it fails.
    auto growAll = [this] {
        freshStore(data());
        for (int id = 0; id < int(RumbletID::Max); ++id) {
            CharaRecord* r = data().addNewMember(static_cast<RumbletID>(id));
            ASSERT_NE(r, nullptr) << id;
            r->power = CharaRecord::cPowerMax;
            r->level = CharaRecord::cLevelMax;
            r->skillLevel = CharaRecord::cSkillLevelMax;
        }
    };
    growAll();
    window->gainedCharas.clear();
    EXPECT_TRUE(window->grantProduct(ProductId::Friendticket10, world));
    EXPECT_THAT(window->gainedCharas, IsEmpty());
    // Each of the ten draws turns into one drink. Which kind is left open, so only the sum is
    // fixed.
    EXPECT_EQ(data().getPowerDrink() + data().getSkillDrink(), 10);

    growAll();
    EXPECT_TRUE(window->grantProduct(ProductId::Starter, world));
    EXPECT_THAT(window->gainedCharas, IsEmpty());
    // Ten drinks from the draws plus the set's own two of each kind make 14. The split of the ten
    // is open, hence only a lower bound of 2 for each kind below.
    EXPECT_EQ(data().getPowerDrink() + data().getSkillDrink(), 14);
    EXPECT_GE(data().getPowerDrink(), 2);
    EXPECT_GE(data().getSkillDrink(), 2);
    EXPECT_EQ(data().getSkillDownDrink(), 2);
    EXPECT_EQ(data().getRetryBell(), 10);
    EXPECT_EQ(data().getPatronage(), 3);
    EXPECT_TRUE(data().isShopFlag(16384));
    EXPECT_EQ(data().mMoondust, 100);
}

TEST_F(ScoutGrantTest, SupportersBuyTheSmallestDustWithoutPatronage) {
    bootWithEveryProduct();
    // The two pairs sit on either side of the limit: a patronage of 2 still gains 3 and becomes 5,
    // while 3 stays 3. The moondust itself comes in both cases.
    for (auto [patronage, after] : {std::pair{2, 5}, {3, 3}}) {
        freshStore(data());
        data().mReservedInt1 = patronage;
        EXPECT_TRUE(window->grantProduct(ProductId::dust_30, world));
        EXPECT_EQ(data().getPatronage(), after) << patronage;
        EXPECT_EQ(data().getMoondustSP(), 30);
    }
    // The pack's 1600 SP would bring 99000 to 100600; the counter must stop at its maximum, and
    // the grant still counts as given.
    data().mMoondustSP = 99000;
    EXPECT_TRUE(window->grantProduct(ProductId::dust_2500, world));
    EXPECT_EQ(data().getMoondustSP(), SequenceData::cMaxMoondust);
}

TEST_F(ScoutGrantTest, AProductWithoutAnEntryNamesItselfAndGrantsNothing) {
    boot();  // the authored catalogue has no Donate_l
    freshStore(data());
    engine::LogCapture log;
    EXPECT_FALSE(window->grantProduct(ProductId::Donate_l, world));
    EXPECT_TRUE(log.contains("[UIScoutWindow] message: Donate_l cannot be had right now."));
    EXPECT_EQ(snapshot(), ProgressSnapshot{});
    // Invalid is turned down with a log line of its own, not with the message for a product that
    // has no entry.
    EXPECT_FALSE(window->grantProduct(ProductId::Invalid, world));
    EXPECT_TRUE(log.contains("[UIScoutWindow] product Invalid grants nothing"));
    EXPECT_EQ(snapshot(), ProgressSnapshot{});
}

// The buddy pose the window brings the hub's camera back to.
void expectBuddyCamera(const HomeStage& home) {
    const engine::Vector3 p = home.mCameraTargetPos;
    EXPECT_NEAR(p.x, -7.4f, 1e-5f);
    EXPECT_NEAR(p.y, 1.7f, 1e-5f);
    EXPECT_NEAR(p.z, -4.8f, 1e-5f);
    const engine::Quaternion q = engine::euler(-10.7f, -81.3f, 0.0f);
    // A quaternion and its negative are the same rotation, so the dot product may be near 1 or -1;
    // the absolute value accepts both.
    EXPECT_NEAR(std::abs(glm::dot(home.mCameraTargetRot, q)), 1.0f, 1e-5f);
}

TEST_F(ScoutGrantTest, TheHubsGoldenLooksTwiceAreTheLooksOnce) {
    boot();
    // Starts from a pose unlike the buddy pose, so the target compared below is not merely one
    // left by the boot.
    home->setCameraTarget({1.0f, 2.0f, 3.0f}, engine::identityRotation());
    home->adjustPatronage();
    const ProgressSnapshot once = snapshot();
    const engine::Vector3 target = home->mCameraTargetPos;
    // The second call must change neither the save nor the camera target, so the looks can be
    // applied again at will.
    home->adjustPatronage();
    EXPECT_EQ(snapshot(), once);
    EXPECT_EQ(home->mCameraTargetPos, target);
}

TEST_F(ScoutGrantTest, EveryProductRevealsWhatItGrantedInOrder) {
    bootWithEveryProduct();
    for (const ProductCase& c : productCases()) {
        SCOPED_TRACE(enumName(c.product));
        freshStore(data());
        window->gainedCharas.clear();
        // Moves the camera target away first; otherwise the check of the buddy pose at the end
        // could pass without the reveal having set it.
        home->setCameraTarget({1.0f, 2.0f, 3.0f}, engine::identityRotation());
        window->grantProduct(c.product, world);
        std::vector<std::string> expected;
        // The expected capsules are collected before the reveal runs, because the reveal empties
        // gainedCharas. They come in the order of the grant, ahead of the item boxes.
        for (const GainedChara& g : window->gainedCharas) expected.push_back(capsule(g.charaId, g.isNew));
        expected.insert(expected.end(), c.boxes.begin(), c.boxes.end());
        engine::LogCapture log;
        // Drops the sounds recorded so far, so that the last sound read below comes from this
        // reveal.
        sounds();
        ASSERT_TRUE(runToEnd(window->seq_RevealGains(c.product, world, home)));
        EXPECT_THAT(presentations(log), ElementsAreArray(expected));
        EXPECT_THAT(window->gainedCharas, IsEmpty());
        if (c.message != 0) {
            // Message 13099 takes the total moondust as its argument: for dust_2500 that is 900 +
            // 1600, so the text is built with 2500. The other messages are fixed texts.
            const std::string text = c.message == 13099
                                         ? UIMessages::getTextWith(13099, std::to_string(c.gives.moondust + c.gives.moondustSP))
                                         : UIMessages::getMessage(c.message);
            EXPECT_TRUE(log.contains("[UIScoutWindow] message: " + text));
            EXPECT_EQ(sounds().back(), "Charged");
        }
        // Only donations and moondust bring the golden looks. Starter raises patronage as well,
        // but its row has no message, and the line must be absent.
        EXPECT_EQ(log.contains("[HomeStage] the gacha machine takes its golden looks"), c.message == 13098 || c.message == 13099);
        EXPECT_FALSE(child("EXMSGWindow").activeSelf());
        EXPECT_TRUE(window->sceneObject().activeSelf());
        // With nothing presented, as for a donation, the camera pose is left unchecked.
        if (!expected.empty()) expectBuddyCamera(*home);
    }
}

TEST_F(ScoutGrantTest, PurchasesOfTabsZeroToThreeRevealWhatTheyGranted) {
    boot();
    using I = ItemID;
    struct RevealCase {
        int category;
        int index;
        std::vector<std::string> boxes;  // after the characters
    };
    const std::vector<RevealCase> cases = {
        {0, 1, {}},                                           // Gao
        {1, 4, {box(I::PowerDrink), box(I::SkillDrink)}},     // seven Hiyoko, third code a character
        {1, 0, {}},                                           // the ten-draw
        {2, 3, {box(I::PowerDrink), box(I::SkillDrink)}},     // the drink set
        {2, 8, {box(DecorID::Hat_Crown)}},                    // the crown, for moondust
        {3, 5, {}},                                           // the flower bed: a flag only
    };
    for (const RevealCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.category) + ", " + std::to_string(c.index));
        freshStore(data());
        // Both balances are set high so that the price does not stop a purchase, whichever of the
        // two it is paid in.
        data().mMoney = 99999;
        data().mMoondustSP = 99999;
        home->setCameraTarget({1.0f, 2.0f, 3.0f}, engine::identityRotation());
        engine::LogCapture log;
        ASSERT_TRUE(buy(entry(c.category, c.index), true));
        std::vector<std::string> expected;
        // The draws are random, so the characters are read from the window's own log of the grant
        // and compared with the capsules the reveal presents.
        for (const engine::LogEntry& e : log.entries()) {
            if (!e.message.starts_with("[UIScoutWindow] granted ")) continue;
            // The prefix "[UIScoutWindow] granted " is 24 characters long; the names run from
            // there to the semicolon.
            const std::string list = e.message.substr(24, e.message.find(';') - 24);
            if (list == "no character") break;
            std::size_t at = 0;
            while (at < list.size()) {
                // Splits at each comma and space. For "A, B" the first end is 1, giving A, and the
                // next start is 3; no separator follows, so the end falls back to the length 4,
                // giving B, and the loop stops.
                const std::size_t end = std::min(list.find(", ", at), list.size());
                expected.push_back("capsule opens: " + list.substr(at, end - at));
                at = end + 2;
            }
        }
        // Counted before the item boxes are appended, so the numbers below cover characters alone.
        const std::size_t charas = expected.size();
        expected.insert(expected.end(), c.boxes.begin(), c.boxes.end());
        EXPECT_THAT(presentations(log), ElementsAreArray(expected));
        if (c.category == 1 && c.index == 4) {
            EXPECT_EQ(charas, 7u);
        }
        if (c.category == 1 && c.index == 0) {
            EXPECT_EQ(charas, 10u);
        }
        EXPECT_TRUE(window->sceneObject().activeSelf());
        if (!expected.empty()) expectBuddyCamera(*home);
    }
}

}  // namespace
}  // namespace tw
