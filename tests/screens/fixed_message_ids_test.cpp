#include "engine/base/log.h"
#include "engine/storage/text_resources.h"
#include "screens/scout/shop_data_reader.h"
#include "screens/ui_messages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace tw {
namespace {

using ::testing::IsEmpty;

// The message ids the game's screens look up by a fixed number or a fixed
// base plus a value. Our own data (the shop's names and descriptions) must
// keep off all of them, or a screen shows a shop name where its own text
// belongs.
struct FixedIds {
    int first;
    int last;
    const char* what;
};
constexpr FixedIds cFixedIds[] = {
    {0, 98, "game name, currencies, score words, questions, answers, title and notices"},
    {99, 201, "character names, 100 + character id"},
    {1000, 2999, "skill names and their descriptions"},
    {3000, 3020, "level texts, 3000 + level"},
    {3100, 3137, "photo filter names, 3100 + filter"},
    {4000, 4009, "item names, 3999 + item kind"},
    {4100, 4116, "decoration names, 4100 + decoration"},
    {5000, 5014, "stage theme names, 5000 + theme"},
    {5500, 5501, "stage number labels"},
    {6000, 6100, "game menu entries"},
    {10001, 10121, "hints and reminders"},
    {11000, 11301, "the buddy keeper's talk, questions and answers"},
    {12017, 12037, "bingo pay, tree names"},
    {13010, 13300, "party, scout window and shop texts"},
    {14000, 14023, "the gacha's raises"},
    {15004, 15015, "friend codes"},
    {16000, 16108, "boss talks"},
    {17010, 17010, "snapshot share"},
    {18100, 18200, "score board rewards"},
    {19311, 19311, "member level progress"},
    {20000, 20024, "bingo goals, 20000 + goal kind"},
    {21004, 21004, "bingo goal HIO above 1"},
    {21009, 21009, "bingo goal HarvestFruits above 1"},
    {29999, 29999, "bingo centre panel"},
    {34100, 34116, "decoration names in the decoration list"},
    {40000, 40006, "prologue pages"},
};

const FixedIds* fixedUse(int id) {
    for (const FixedIds& fixed : cFixedIds) {
        if (id >= fixed.first && id <= fixed.last) return &fixed;
    }
    return nullptr;
}

// Each label of the shop's data by id, named for a failure message.
std::multimap<int, std::string> shopLabels() {
    const ShopDataReader::Result read = ShopDataReader::read(engine::TextResources::load("ShopData").valueOr(""));
    EXPECT_THAT(read.error, IsEmpty());
    std::multimap<int, std::string> labels;
    for (const PurchaseRewardData& r : read.records) {
        const std::string item = "item (" + std::to_string(r.category) + ", " + std::to_string(r.index) + ")";
        labels.emplace(r.nameId, "name of " + item);
        // The scout window's rule for an item's description.
        labels.emplace(r.nameId >= 30000 ? r.nameId + 1000 : r.nameId + 30000, "description of " + item);
    }
    return labels;
}

TEST(FixedMessageIds, TheShopsLabelsKeepOffEveryFixedIdAndOffEachOther) {
    const std::multimap<int, std::string> labels = shopLabels();
    ASSERT_FALSE(labels.empty());
    std::vector<std::string> clashes;
    for (const auto& [id, label] : labels) {
        if (const FixedIds* fixed = fixedUse(id)) clashes.push_back(std::to_string(id) + " " + label + " is " + fixed->what);
        if (labels.count(id) > 1) clashes.push_back(std::to_string(id) + " " + label + " is shared");
    }
    EXPECT_THAT(clashes, IsEmpty());
}

// Each label a scene or template fills from the table by id, named by its file.
std::multimap<int, std::string> screenLabels() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(TW_SOURCE_DIR) + "/assets")) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::multimap<int, std::string> labels;
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file);
        const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
        const auto walk = [&](const nlohmann::json& node, const auto& self) -> void {
            if (node.is_object() && node.value("type", "") == "UIAutoMessage") {
                const nlohmann::json fields = node.value("fields", nlohmann::json::object());
                labels.emplace(fields.value("MessageID", -1), file.filename().string());
            }
            if (node.is_structured()) {
                for (const nlohmann::json& child : node) self(child, self);
            }
        };
        walk(json, walk);
    }
    return labels;
}

// A screen's own label takes an id from our range that no shop text holds,
// or the game's own id of the same words; either way it has its text.
TEST(FixedMessageIds, TheScreensLabelsKeepToOurRangeOrAGameIdAndHaveTheirTexts) {
    const std::multimap<int, std::string> labels = screenLabels();
    ASSERT_FALSE(labels.empty());
    const std::multimap<int, std::string> shop = shopLabels();
    std::vector<std::string> faults;
    for (const auto& [id, file] : labels) {
        const std::string where = std::to_string(id) + " in " + file;
        if (id >= 60000 && shop.count(id) > 0) faults.push_back(where + " is the shop's " + shop.find(id)->second);
        if (id < 60000 && !fixedUse(id)) faults.push_back(where + " is neither ours nor the game's");
    }
    UIMessages::reset();
    for (Language language : {Language::JP, Language::EN}) {
        ASSERT_TRUE(UIMessages::load(language));
        engine::LogCapture quiet;
        for (const auto& [id, file] : labels) {
            if (UIMessages::getText(id).empty()) faults.push_back(std::to_string(id) + " in " + file + " has no text");
        }
    }
    UIMessages::reset();
    EXPECT_THAT(faults, IsEmpty());
}

class BingoGoalTexts : public ::testing::Test {
protected:
    BingoGoalTexts() { UIMessages::reset(); }
    ~BingoGoalTexts() override { UIMessages::reset(); }
};

// Every goal text takes its number in place of "###"; the centre's is plain.
TEST_F(BingoGoalTexts, EveryGoalHasItsTextWithTheNumberInEveryLanguage) {
    std::vector<int> goals{21004, 21009};
    for (int kind = 0; kind <= 24; ++kind) goals.push_back(20000 + kind);
    for (Language language : {Language::JP, Language::EN}) {  // the table's only columns
        SCOPED_TRACE(enumName(language));
        ASSERT_TRUE(UIMessages::load(language));
        engine::LogCapture quiet;
        std::vector<int> without;
        for (int id : goals) {
            if (UIMessages::getText(id).find("###") == std::string::npos) without.push_back(id);
        }
        EXPECT_THAT(without, IsEmpty());
        EXPECT_FALSE(UIMessages::getText(29999).empty());
    }
}

}  // namespace
}  // namespace tw
