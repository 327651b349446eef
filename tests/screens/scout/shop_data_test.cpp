/*
 * Checks the shop's shipped data instead of the code that reads it. The catalogue is loaded
 * through the same reader the shop uses, then held against the limits of the window, the code
 * ranges of the contents and the message table. A failure here usually calls for an edit to a text
 * resource. Both loaders note a failed load and carry on with an empty text, so the tests after
 * them report what is absent instead of crashing.
 */
#include "ball/rumblet_manager.h"
#include "engine/base/log.h"
#include "engine/base/text_lines.h"
#include "engine/storage/text_resources.h"
#include "screens/scout/shop_data_reader.h"
#include "screens/scout/ui_scout_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace tw {
namespace {

using ::testing::IsEmpty;

// Message id -> (JP, EN) as the table's file holds them.
std::map<int, std::pair<std::string, std::string>> messageFile() {
    std::map<int, std::pair<std::string, std::string>> texts;
    const engine::Result<std::string> text = engine::TextResources::load("Message00");
    EXPECT_TRUE(text.ok());
    for (const std::string& line : engine::splitLines(text.valueOr(""))) {
        const std::string_view row = engine::trimTrailingCR(line);
        const std::size_t a = row.find(',');
        // A missing first comma makes b npos too, so the one check below covers both.
        const std::size_t b = a == std::string_view::npos ? a : row.find(',', a + 1);
        if (b == std::string_view::npos) continue;
        const std::size_t c = row.find(',', b + 1);
        // With "13100,JA,EN,x" the commas are at 5, 8 and 11, so this takes 2 characters from 9:
        // "EN". Without a third comma the rest of the row is the English text.
        const std::string en(row.substr(b + 1, c == std::string_view::npos ? std::string_view::npos : c - b - 1));
        // A later row with the same id replaces the earlier one, and an id that is no number lands
        // at 0.
        texts[std::atoi(std::string(row.substr(0, a)).c_str())] = {std::string(row.substr(a + 1, b - a - 1)), en};
    }
    return texts;
}

std::vector<PurchaseRewardData> shopData() {
    const engine::Result<std::string> text = engine::TextResources::load("ShopData");
    EXPECT_TRUE(text.ok());
    ShopDataReader::Result read = ShopDataReader::read(text.valueOr(""));
    // The reader gives its first error as text, so a bad line shows up here with its number.
    EXPECT_THAT(read.error, IsEmpty());
    return read.records;
}

TEST(ShopData, EveryTabHoldsItsItemsInButtonOrder) {
    std::map<int, std::vector<int>> indices;
    for (const PurchaseRewardData& r : shopData()) indices[r.category].push_back(r.index);
    // These are lower bounds, so items can be added up to the slots of a tab without touching the
    // test.
    const std::map<int, std::size_t> least{{0, 5}, {1, 5}, {2, 16}, {3, 13}, {4, 11}};
    for (const auto& [tab, count] : least) {
        const std::vector<int>& got = indices[tab];
        EXPECT_GE(got.size(), count) << "tab " << tab;
        EXPECT_LE(got.size(), std::size_t(UIScoutWindow::ItemSlotsPerTab)) << "tab " << tab;
        // Compares in file order, so a gap and a swap both fail: 0, 2, 1 breaks at i = 1.
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], int(i)) << "tab " << tab;
    }
}

TEST(ShopData, ContentsAreWhatTheirTabsGrant) {
    for (const PurchaseRewardData& r : shopData()) {
        SCOPED_TRACE(std::to_string(r.category) + ", " + std::to_string(r.index));
        for (std::size_t s = 0; s < r.contents.size(); ++s) {
            const int code = r.contents[s];
            // A character bought with a currency is granted as its code says.
            if (r.category <= 1 && r.paymentKind != PaymentKind::Purchase) {
                // Code 999, the random character, is accepted in the first slot of item (1, 0) and
                // in no other character slot checked here.
                const bool tenDraw = r.category == 1 && r.index == 0 && s == 0 && code == 999;
                EXPECT_TRUE(tenDraw || code == -1 || (code >= 0 && code < RumbletManager::cRumbletMax)) << code;
            } else if (r.category >= 2) {
                // Item codes are 1000 plus the ItemID and decoration codes start at 1100; codes
                // from 2000 on pass without an upper limit.
                const bool item = UIScoutWindow::isItemCode(code) && code - 1000 < int(ItemID::Max);
                const bool decor = code >= 1100 && code < 1100 + RumbletManager::cDecorMax;
                EXPECT_TRUE(code == -1 || item || decor || code >= 2000) << code;
            }
        }
        // The reader stores the payment kind unchecked, so its range is tested here.
        EXPECT_GE(r.paymentKind, PaymentKind::Purchase);
        EXPECT_LE(r.paymentKind, PaymentKind::Moondust);
    }
}

TEST(ShopData, EveryTextTheShopNamesIsInJapaneseAndEnglish) {
    std::set<int> ids{8, 1999, 2999, 13080, 13084, 13085, 13093, 13100, 13101, 13200};
    for (const PurchaseRewardData& r : shopData()) {
        ids.insert(r.nameId);
        // The description's id depends on the name's: 30005 leads to 31005, but 20206 leads to
        // 50206.
        ids.insert(r.nameId >= 30000 ? r.nameId + 1000 : r.nameId + 30000);
        for (int code : r.contents) {
            // Skips empty slots (-1) and codes that stand for no single character, such as 999 or
            // an item's 1000 and up.
            if (code < 0 || code >= RumbletManager::cRumbletMax) continue;
            ids.insert(100 + code);
        }
    }
    for (SkillID skill : engine::enumValues<SkillID>()) {
        if (skill == SkillID::Invalid || skill == SkillID::NoSkill || skill == SkillID::Max) continue;
        // A skill's value is itself the id of its name, and its description is 1000 above.
        ids.insert(int(skill));
        ids.insert(int(skill) + 1000);
    }
    const auto texts = messageFile();
    // Gathers every gap first, so one run lists them all.
    std::vector<std::string> missing;
    for (int id : ids) {
        const auto found = texts.find(id);
        if (found == texts.end() || found->second.first.empty()) missing.push_back(std::to_string(id) + " JP");
        if (found == texts.end() || found->second.second.empty()) missing.push_back(std::to_string(id) + " EN");
    }
    EXPECT_THAT(missing, IsEmpty());
}

}  // namespace
}  // namespace tw
