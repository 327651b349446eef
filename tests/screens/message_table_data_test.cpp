/*
 * Walks the text lookups for characters, levels, items, decorations, themes, skills and fixed
 * message ids, and collects a readable name for each one that comes back empty. The tests load a
 * language into the shared UIMessages table, run the walk and expect an empty list. One test
 * removes a single row first, to prove that the walk notices a gap. A table has to be loaded
 * before the walk, which reads whichever one is current.
 */
#include "ball/rumblet_manager.h"
#include "ball/skill_id.h"
#include "screens/ui_messages.h"
#include "stage/stage_theme.h"

#include "engine/base/log.h"
#include "engine/storage/text_resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Every text lookup the game's code can make, each enumeration value through
// its lookup; what comes back empty is listed.
std::vector<std::string> missingTexts() {
    engine::LogCapture quiet;
    std::vector<std::string> missing;
    // Names the lookup rather than the text, since an empty text says nothing about where it came
    // from; the list keeps the order of the walk.
    auto check = [&missing](const std::string& text, const std::string& lookup) {
        if (text.empty()) missing.push_back(lookup);
    };
    for (int i = 0; i < RumbletManager::cRumbletMax; ++i) {
        const auto id = static_cast<RumbletID>(i);
        check(RumbletManager::GetCharaName(id), "GetCharaName(" + std::string(enumName(id)) + ")");
    }
    // Levels count from 1 and include cLevelMax, unlike the characters and decorations, which
    // count from 0 and stop before their maximum.
    for (int level = 1; level <= CharaRecord::cLevelMax; ++level) {
        check(RumbletManager::GetLevelText(level), "GetLevelText(" + std::to_string(level) + ")");
    }
    for (ItemID item : engine::enumValues<ItemID>()) {
        // Invalid and Max are listed among the enumeration's values but name no item, so they need
        // no text.
        if (item == ItemID::Invalid || item == ItemID::Max) continue;
        check(RumbletManager::GetItemName(item), "GetItemName(" + std::string(enumName(item)) + ")");
    }
    for (int i = 0; i < RumbletManager::cDecorMax; ++i) {
        const auto decor = static_cast<DecorID>(i);
        check(RumbletManager::GetItemName(decor), "GetItemName(" + std::string(enumName(decor)) + ")");
    }
    // The stage banner and the skill panel look their ids up inline.
    for (StageTheme theme : engine::enumValues<StageTheme>()) {
        if (theme == StageTheme::Invalid || theme == StageTheme::Max) continue;
        check(UIMessages::getText(5000 + int(theme)), "stage theme " + std::string(enumName(theme)));
    }
    for (int id : {5500, 5501, 60}) check(UIMessages::getText(id), "message " + std::to_string(id));
    // The menus, the prologue, the rescue, the member level screen and the reminders.
    for (int id : {0,    61,   6000, 6001, 6002, 6003, 6004, 6010, 6011, 6012, 6013, 6014, 6015, 6016, 6050,
                   6051, 6052, 6100, 10120, 10121, 11050, 11051, 11052, 11053, 11054, 11055}) {
        check(UIMessages::getText(id), "message " + std::to_string(id));
    }
    // The buddy keeper's lines, questions and answers, and the fruits keeper's pay.
    for (int id : {11000, 11001, 11002, 11003, 11004, 11005, 11006, 11007, 11008, 11009, 11010, 11011, 11012, 11013,
                   11014, 11015, 11016, 11017, 11018, 11019, 11020, 11021, 11022, 11024, 11026, 11030, 11031, 11032,
                   11033, 11034, 11035, 11038, 11040, 11041, 11042, 11043, 11056, 11057, 11058, 11060, 11061, 11062,
                   11063, 11064, 11065, 11070, 11071, 11072, 11075, 11076, 11077, 11080, 11081, 11082, 11090, 11091,
                   11300, 11301, 12017, 12018, 12019, 12020}) {
        check(UIMessages::getText(id), "message " + std::to_string(id));
    }
    for (int page = 0; page < 7; ++page) check(UIMessages::getText(40000 + page), "prologue page " + std::to_string(page));
    for (SkillID skill : engine::enumValues<SkillID>()) {
        if (skill == SkillID::Invalid || skill == SkillID::Max) continue;
        check(UIMessages::getText(int(skill)), "skill " + std::string(enumName(skill)));
        // A description's id is the skill's id plus 1000, so a skill numbered 1005 would have its
        // description at 2005. NoSkill is the exception, with its own fixed id.
        const int description = skill == SkillID::NoSkill ? 2999 : int(skill) + 1000;
        check(UIMessages::getText(description), "description of " + std::string(enumName(skill)));
    }
    // The title's labels and notices, the character select's empty form and
    // the hints' messages.
    for (int id : {8, 78, 79, 80, 81, 82, 86, 87, 90, 91, 94, 95, 96, 99, 3000, 10030, 10031, 10032, 10100, 10111,
                   10112, 10113, 16000, 16001, 16002}) {
        check(UIMessages::getText(id), "message " + std::to_string(id));
    }
    // Both ends of a range are included, so 16100 to 16108 checks nine ids.
    for (const auto& [first, last] : {std::pair{10001, 10019}, std::pair{16100, 16108}}) {
        for (int id = first; id <= last; ++id) check(UIMessages::getText(id), "message " + std::to_string(id));
    }
    return missing;
}

// The message table is static, so it is cleared before each test as well as after; a language left
// loaded could otherwise hide a failed load or leak into other tests.
class MessageTableData : public ::testing::Test {
protected:
    MessageTableData() { UIMessages::reset(); }
    ~MessageTableData() override { UIMessages::reset(); }
};

TEST_F(MessageTableData, EveryLookupFindsATextInJapaneseAndEnglish) {
    for (Language language : {Language::JP, Language::EN}) {
        SCOPED_TRACE(enumName(language));
        // Without a loaded table the walk would have nothing valid to report on, so a failed load
        // ends the test here.
        ASSERT_TRUE(UIMessages::load(language));
        EXPECT_THAT(missingTexts(), IsEmpty());
    }
    // English is the last language loaded by the loop, which is why the English name is expected.
    EXPECT_EQ(RumbletManager::GetCharaName(RumbletID::Gao_Red), "Red Gao");
}

TEST_F(MessageTableData, ATableWithoutOneNameFailsTheWalk) {
    std::string text = engine::TextResources::load("Message00").value();
    // The leading newline and the trailing comma tie the match to a whole id at the start of a
    // row, so an id such as 1113 cannot match.
    const std::size_t row = text.find("\n113,");  // Gao_Red
    ASSERT_NE(row, std::string::npos);
    // Erases from the newline before the row up to, but not including, the one after it, so the
    // rows on either side stay separated by a single newline.
    text.erase(row, text.find('\n', row + 1) - row);
    ASSERT_TRUE(UIMessages::loadFromText(Language::EN, text));
    // Exactly one entry is expected: the gap is found, and removing the row has disturbed no other
    // lookup.
    EXPECT_THAT(missingTexts(), ElementsAre("GetCharaName(Gao_Red)"));
}

// Only JP and EN have columns; every other language reads EN, never blanks.
TEST_F(MessageTableData, ALanguageWithoutAColumnShowsEveryTextInEnglish) {
    engine::LogCapture log;
    // Loading a language that has no column still succeeds, so the walk below runs on the English
    // texts.
    ASSERT_TRUE(UIMessages::load(Language::FR));
    EXPECT_THAT(missingTexts(), IsEmpty());
    EXPECT_EQ(RumbletManager::GetCharaName(RumbletID::Gao_Red), "Red Gao");
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
}

}  // namespace
}  // namespace tw
