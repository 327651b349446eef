/*
 * Loads shop catalogues from text into a Purchaser and looks entries up by place or by product.
 * The text has two heading lines followed by comma-separated rows, where the first column is the
 * tab and the third the index within it. Loading happens once per object, even when it fails, so
 * each test gets a fresh component from the fixture.
 */
#include "screens/scout/purchaser.h"

#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "app/game_modules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tw {
namespace {


class PurchaserTest : public ::testing::Test {
protected:
    PurchaserTest() { app::addGameModules(engine); }

    engine::Engine engine;
    Purchaser& purchaser = engine.scenes().createObject("ShopPurchaser").addComponent<Purchaser>();
};

TEST_F(PurchaserTest, ABadLineEndsTheLoadButKeepsWhatCameBefore) {
    engine::LogCapture log;
    // The second row differs from a known product name by its capital letter alone. Reading stops
    // there, so the third row is not loaded although it is well formed.
    purchaser.LoadShopDataFromText("h\nh\n1,a,0,7,1,5,Pack_drinks,0,0,0,0\n1,b,1,8,1,5,pack_drinks,0,0,0,0\n"
                                   "1,c,2,9,1,5,,0,0,0,0\n",
                                   "test");
    EXPECT_TRUE(purchaser.isLoaded());
    ASSERT_NE(purchaser.findShopData(1, 0), nullptr);
    EXPECT_EQ(purchaser.findShopData(1, 0)->nameId, 7);
    EXPECT_EQ(purchaser.findShopData(1, 1), nullptr);
    EXPECT_EQ(purchaser.findShopData(1, 2), nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.contains("[Purchaser] test line 4: no product named \"pack_drinks\""));
}

TEST_F(PurchaserTest, OnlyTheFirstLoadReads) {
    engine::LogCapture log;
    // The failed attempt already counts as the load, so the two calls after it read nothing and
    // log no further error.
    purchaser.LoadShopDataFromText("no line feed", "first");
    purchaser.LoadShopDataFromText("h\nh\n0,a,0,7,1,5,,0,0,0,0\n", "second");
    purchaser.LoadShopData();
    EXPECT_TRUE(purchaser.isLoaded());
    EXPECT_EQ(purchaser.findShopData(0, 0), nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.contains("first the text has no line feed"));
}

TEST_F(PurchaserTest, LooksUpByPlaceAndByProductInTabOrder) {
    // Tab 3 comes first in the text and index 6 precedes index 2 within tab 1, so file order, tab
    // order and index order can be told apart.
    purchaser.LoadShopDataFromText("h\nh\n3,a,0,30,1,5,Acc_five,0,0,0,0\n0,b,4,40,1,5,,0,0,0,0\n"
                                   "1,c,6,10,1,5,Acc_five,0,0,0,0\n1,d,2,11,1,5,Acc_five,0,0,0,0\n",
                                   "test");
    ASSERT_NE(purchaser.findShopDatabyPurchaseID(ProductId::Acc_five), nullptr);
    // Tab 1 is searched before tab 3, and its first row in the file has index 6 and name 10.
    EXPECT_EQ(purchaser.findShopDatabyPurchaseID(ProductId::Acc_five)->nameId, 10);  // file order within tab 1
    ASSERT_NE(purchaser.findShopDatabyPurchaseID(ProductId::Invalid), nullptr);
    // A row with an empty product column is stored as Invalid, so searching for Invalid finds the
    // row with name 40.
    EXPECT_EQ(purchaser.findShopDatabyPurchaseID(ProductId::Invalid)->nameId, 40);
    EXPECT_EQ(purchaser.findShopDatabyPurchaseID(ProductId::Starter), nullptr);

    engine::LogCapture log;
    ASSERT_NE(purchaser.getShopData(1, 2), nullptr);
    // The index is matched against the row's own column, not its position: index 2 is the second
    // row of tab 1.
    EXPECT_EQ(purchaser.getShopData(1, 2)->nameId, 11);
    // An unused index in an existing tab, then two categories outside the tabs; each of the three
    // misses logs a warning.
    for (auto [category, index] : {std::pair{1, 3}, {-1, 0}, {5, 0}}) {
        EXPECT_EQ(purchaser.getShopData(category, index), nullptr) << category << ", " << index;
    }
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 3);
}

TEST_F(PurchaserTest, TheAuthoredCatalogueLoadsWithoutAnError) {
    engine::LogCapture log;
    purchaser.LoadShopData();
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    EXPECT_NE(purchaser.findShopData(4, 10), nullptr);
}

}  // namespace
}  // namespace tw
