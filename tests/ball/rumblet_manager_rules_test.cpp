/*
 * Checks the manager's static side: reading the character table and the fixed mappings from
 * characters, families, decorations, skills and items to bundles, types and texts. The table is
 * tested twice, once as packaged and once from a small file written into a temporary folder, where
 * each broken line has a known outcome. The mapping tests walk through lists of cases that include
 * the Invalid and Max values at the ends of the enumerations. Table, asset root and messages are
 * static, so the tests that load them also reset them.
 */
#include "ball/rumblet_manager.h"

#include "engine/base/log.h"
#include "engine/storage/asset_paths.h"
#include "screens/ui_messages.h"
#include "tests/engine/storage/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace tw {
namespace {

// The table the game ships: every character once, each a member of its own family's head.
TEST(RumbletManagerData, ThePackagedTableHoldsAllCharactersWithoutAWarning) {
    // Starts from an empty table, and captures the log before loading so that warnings raised
    // during parsing are counted.
    RumbletManager::reset();
    engine::LogCapture log;
    RumbletManager::LoadCharaData();
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
    for (int i = 0; i < RumbletManager::cRumbletMax; ++i) {
        const auto id = static_cast<RumbletID>(i);
        SCOPED_TRACE(enumName(id));
        const CharaRecord& record = RumbletManager::GetData(id);
        EXPECT_EQ(record.id, id);
        // This also catches a character left out of the table, since a missing id reads as a
        // default record whose family is Invalid.
        EXPECT_NE(record.family, FamilyID::Invalid);
        EXPECT_NE(record.skill, SkillID::Invalid);
        EXPECT_EQ(record.power, record.initialPower);
        EXPECT_NE(RumbletManager::GetPatriarchByFamily(record.family), RumbletID::Invalid);
    }
    RumbletManager::reset();
}

// Points the asset root at a temporary folder for the length of one test. The destructor body runs
// before the members are destroyed, so the root is back in place before the folder object goes
// away.
class PipDataParse : public ::testing::Test {
protected:
    PipDataParse() { engine::AssetPaths::setRoot(mFolder.path()); }
    ~PipDataParse() override {
        engine::AssetPaths::resetRoot();
        RumbletManager::reset();
    }

    void load(const std::string& body) {
        std::filesystem::create_directories(mFolder.path() / "resources");
        std::ofstream(mFolder.path() / "resources" / "PipData.txt", std::ios::binary)
            << "id,family,size,angle,power,extra,skill\nheader two\n" << body;
        RumbletManager::LoadCharaData();
    }

    engine::testing::TempFolder mFolder;
};

TEST_F(PipDataParse, FieldRulesAndSkippedLinesWithTheirNumbers) {
    engine::LogCapture log;
    load("Pip,Pip,Small,Mid,3,1,\n"                 // line 3: empty skill
         "Pip_White,Pip,Medium,Low,4,2\n"           // line 4: six fields
         "Pip_Black,Pip,Big,High,lots,x,Dash,more\n"  // line 5: not numbers, an eighth field
         "Pip_Gold,Nobody,Big,High,1,1,Dash\n"      // line 6: no such family
         "\n"
         "Tora,Tora,Medium,Low,4,0,Bomb\r\n"        // line 8: a CR stays on the skill
         "Pip,Pip,Big,Zero,9,9,Jump\n");            // line 9: listed twice

    const CharaRecord& pip = RumbletManager::GetData(RumbletID::Pip);
    EXPECT_EQ(pip.skill, SkillID::NoSkill);
    EXPECT_EQ(pip.size, BallSize::Small);
    EXPECT_EQ(pip.angle, ShotAngle::Mid);
    EXPECT_EQ(pip.power, 3);
    EXPECT_EQ(pip.extraParam, 1);
    const CharaRecord& black = RumbletManager::GetData(RumbletID::Pip_Black);
    EXPECT_EQ(black.power, 0);
    EXPECT_EQ(black.initialPower, 0);
    EXPECT_EQ(black.extraParam, 0);
    EXPECT_EQ(black.skill, SkillID::Dash);
    EXPECT_EQ(black.level, 1);

    EXPECT_TRUE(log.contains("[RumbletManager] PipData line 4: fewer than 7 fields; skipped"));
    EXPECT_TRUE(log.contains("[RumbletManager] PipData line 6: 'Nobody' is no member; skipped"));
    EXPECT_TRUE(log.contains("[RumbletManager] PipData line 8: 'Bomb\r' is no member; skipped"));
    EXPECT_TRUE(log.contains("[RumbletManager] PipData line 9: Pip listed twice; skipped"));
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 4);

    // Missing ids read as a default record, with a warning each.
    for (RumbletID id : {RumbletID::Pip_White, RumbletID::Pip_Gold, RumbletID::Tora}) {
        // A new capture for each id, so the warning found must come from this id's own lookup.
        engine::LogCapture missing;
        EXPECT_EQ(RumbletManager::GetData(id), CharaRecord()) << enumName(id);
        EXPECT_EQ(RumbletManager::GetFamily(id), FamilyID::Invalid) << enumName(id);
        EXPECT_TRUE(missing.contains("[RumbletManager] GetData: no master record for character " +
                                     std::to_string(static_cast<int>(id))));
    }
}

TEST(RumbletManagerRules, FamiliesHeadsAndBundles) {
    struct Case {
        FamilyID family;
        RumbletID head;
        BundleID bundle;
    };
    const std::vector<Case> cases = {
        {FamilyID::Pip, RumbletID::Pip, BundleID::Chara_Pip},
        {FamilyID::Usa, RumbletID::Usa, BundleID::Chara_Usa},
        {FamilyID::Gao, RumbletID::Gao, BundleID::Chara_Gao},
        {FamilyID::Hiyo, RumbletID::Hiyoko, BundleID::Chara_Hiyo},
        {FamilyID::Hyou, RumbletID::Hyou, BundleID::Chara_Hyou},
        {FamilyID::Invalid, RumbletID::Invalid, BundleID::Invalid},
        {FamilyID::Max, RumbletID::Invalid, BundleID::Invalid},
    };
    // The Invalid and Max rows show that a value outside the real families gives Invalid for both
    // head and bundle, so callers can test the result without checking the range first.
    for (const Case& c : cases) {
        EXPECT_EQ(RumbletManager::GetPatriarchByFamily(c.family), c.head) << enumName(c.family);
        EXPECT_EQ(RumbletManager::Family2BandleID(c.family), c.bundle) << enumName(c.family);
    }
    // Pins the number itself, which the comparisons by name above would not notice changing.
    EXPECT_EQ(static_cast<int>(RumbletManager::Family2BandleID(FamilyID::Gao)), 4);
}

TEST(RumbletManagerRules, Decorations) {
    struct Case {
        DecorID decor;
        bool hat;
        BundleID bundle;
    };
    const std::vector<Case> cases = {
        {DecorID::Hat_Academy, true, BundleID::Hat_Academy},  {DecorID::Hat_Straw, true, BundleID::Hat_Straw},
        {DecorID::AngelWing, false, BundleID::AngelWing},     {DecorID::EvilWing, false, BundleID::EvilWing},
        {DecorID::Hat_Santa, true, BundleID::Hat_Santa},      {DecorID::Hat_FlowerClown, true, BundleID::Hat_FlowerClown},
        {DecorID::Invalid, false, BundleID::Invalid},         {DecorID::Max, true, BundleID::Invalid},
    };
    // Max counts as a hat and yet has no bundle, so IsHat alone does not tell whether a decoration
    // can be loaded.
    for (const Case& c : cases) {
        EXPECT_EQ(RumbletManager::IsHat(c.decor), c.hat) << static_cast<int>(c.decor);
        EXPECT_EQ(RumbletManager::DecorID2BandleID(c.decor), c.bundle) << static_cast<int>(c.decor);
    }
    for (int i = 0; i < RumbletManager::cRumbletMax; ++i) {
        const auto id = static_cast<RumbletID>(i);
        // Only ids 33 to 36 are back hats; both ends belong to the range, so 32 and 37 must answer
        // false.
        EXPECT_EQ(RumbletManager::IsBackHat(id), i >= 33 && i <= 36) << enumName(id);
    }
}

TEST(RumbletManagerRules, SkillTypes) {
    struct Case {
        SkillID skill;
        SkillType type;
    };
    const std::vector<Case> cases = {
        {SkillID::Dash, SkillType::Onetime},     {SkillID::Glider, SkillType::Onetime},
        {SkillID::Rocket, SkillType::Onetime},   {SkillID::Glide, SkillType::Everytime},
        {SkillID::Speedup, SkillType::Everytime}, {SkillID::Waterwalk, SkillType::Rolling},
        {SkillID::RightSpin, SkillType::Rolling}, {SkillID::Clairvoyance, SkillType::Passive},
        {SkillID::BigMouse, SkillType::Passive}, {SkillID::NoSkill, SkillType::Passive},
        {SkillID::Invalid, SkillType::Passive},  {SkillID::Max, SkillType::Passive},
    };
    // Passive doubles as the answer for NoSkill, Invalid and Max, so a caller gets a usable type
    // for those too.
    for (const Case& c : cases) EXPECT_EQ(RumbletManager::GetSkillType(c.skill), c.type) << enumName(c.skill);
}

TEST(RumbletManagerRules, TextsComeFromTheirMessageIds) {
    UIMessages::reset();
    std::string table = "id,JP,EN,KR,CH,TW,FR,SP\nheader\n";
    // The ids are a base plus an index: Hato_White is character 101 and reads message 100 + 101 =
    // 201, and level 7 reads 3000 + 7 = 3007. Stardust and Moondust have low ids of their own,
    // while PowerDrink starts at 4000 and decorations at 4100.
    for (int id : {5, 9, 100, 201, 3007, 4000, 4007, 4100, 4116}) {
        // Each text spells out its own id, so a wrong lookup shows which message was read. All
        // seven language columns get the same text.
        const std::string text = "m" + std::to_string(id);
        table += std::to_string(id) + "," + text + "," + text + "," + text + "," + text + "," + text + "," + text +
                 "," + text + "\n";
    }
    // Must succeed before the cases are built, because their initialisers already call the
    // getters.
    ASSERT_TRUE(UIMessages::loadFromText(Language::EN, table));
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {RumbletManager::GetCharaName(RumbletID::Pip), "m100"},
        {RumbletManager::GetCharaName(RumbletID::Hato_White), "m201"},
        {RumbletManager::GetLevelText(7), "m3007"},
        {RumbletManager::GetItemName(ItemID::Stardust), "m5"},
        {RumbletManager::GetItemName(ItemID::Moondust), "m9"},
        {RumbletManager::GetItemName(ItemID::PowerDrink), "m4000"},
        {RumbletManager::GetItemName(ItemID::HalloweenPumpkin), "m4007"},
        {RumbletManager::GetItemName(DecorID::Hat_Academy), "m4100"},
        {RumbletManager::GetItemName(DecorID::Hat_FlowerClown), "m4116"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
    UIMessages::reset();
}

}  // namespace
}  // namespace tw
