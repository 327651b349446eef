/*
 * Drives a CharaStatusPanel through its setters and reads the result back from the scene's images,
 * labels and active flags. The fixture binds the panel to the shop's own layout, so the object
 * paths used here have to match that layout. Expected colours come mostly from the panel's own
 * tables, with a few literal values to pin those tables down. The last test builds a panel over an
 * empty layout instead.
 */
#include "screens/chara_status_panel.h"

#include "ball/rumblet_manager.h"
#include "tests/screens/scout/scout_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

#include <gtest/gtest.h>

#include <numeric>

namespace tw {
namespace {

// The shop's panel in its authored layout.
class CharaStatusPanelTest : public testing::ScoutTest {
protected:
    // The scene has to be booted first, because the panel is constructed on a transform looked up
    // in it.
    void SetUp() override {
        boot();
        panel = std::make_unique<CharaStatusPanel>(child("GainCharacter/Info").transform(), "Params");
    }
    std::string at(std::string_view path) const { return "GainCharacter/Info/Params/" + std::string(path); }
    engine::SceneObject& pip(int i) const { return child(at("Power/Guage0" + std::to_string(i))); }

    std::unique_ptr<CharaStatusPanel> panel;
};

// Power is dealt one point at a time from pip 0 to pip 4 and round again, so pip i has tier (power
// + 4 - i) / 5 in whole numbers. Power 7 gives pip 1 a tier of 10 / 5 = 2 and pip 2 a tier of 9 /
// 5 = 1. Powers of -1 and 25 act as 0 and 20.
TEST_F(CharaStatusPanelTest, DealsPowerOverTheFivePips) {
    // Tiers of pips 0 to 4; 0 is hidden.
    const std::vector<std::pair<int, std::array<int, 5>>> cases{
        {0, {0, 0, 0, 0, 0}},  {3, {1, 1, 1, 0, 0}},  {5, {1, 1, 1, 1, 1}},  {7, {2, 2, 1, 1, 1}},
        {10, {2, 2, 2, 2, 2}}, {12, {3, 3, 2, 2, 2}}, {14, {3, 3, 3, 3, 2}}, {15, {3, 3, 3, 3, 3}},
        {19, {4, 4, 4, 4, 3}}, {20, {4, 4, 4, 4, 4}}, {-1, {0, 0, 0, 0, 0}}, {25, {4, 4, 4, 4, 4}},
    };
    for (const auto& [power, tiers] : cases) {
        panel->setPower(power);
        for (int i = 0; i < 5; ++i) {
            const int tier = tiers[std::size_t(i)];
            EXPECT_EQ(pip(i).activeSelf(), tier > 0) << "power " << power << " pip " << i;
            if (tier > 0) {
                // A hidden pip has no colour, so the colour table starts at tier 1 and is indexed
                // with tier - 1.
                EXPECT_EQ(pip(i).getComponent<engine::Image>()->color(),
                          CharaStatusPanel::powerColors()[std::size_t(tier - 1)])
                    << "power " << power << " pip " << i;
            }
        }
    }
}

TEST_F(CharaStatusPanelTest, EveryPowerShowsWithinZeroToTwenty) {
    for (int power = -1; power <= 25; ++power) {
        panel->setPower(power);
        const int dealt = std::clamp(power, 0, 20);
        int shown = 0;
        for (int i = 0; i < 5; ++i) shown += pip(i).activeSelf() ? 1 : 0;
        // The first five points each open a new pip and later ones only raise tiers: power 3 shows
        // 3 pips, power 7 shows 5.
        EXPECT_EQ(shown, std::min(dealt, 5)) << power;
    }
}

TEST_F(CharaStatusPanelTest, ThePowerLabelTakesTheLanguagesColon) {
    SequenceData& data = SequenceData::GetInstance();
    data.setLanguage(GameLanguage::JP);
    panel->setPower(0);
    EXPECT_EQ(part<engine::TextLabel>(at("Power/PowerText")).text(), UIMessages::getMessage(8) + "\xEF\xBC\x9A");
    data.setLanguage(GameLanguage::EN);
    // The label is written by setPower, so the new language is checked after another call to it.
    panel->setPower(3);
    EXPECT_EQ(part<engine::TextLabel>(at("Power/PowerText")).text(), UIMessages::getMessage(8) + ":");
}

TEST_F(CharaStatusPanelTest, EverySkillTakesItsKindsColourAndItsName) {
    for (SkillID skill : engine::enumValues<SkillID>()) {
        panel->setSkill(skill, 1);
        // Invalid and Max are checked for colour too, so GetSkillType has to give a usable table
        // index even for them; only the name checks below skip them.
        EXPECT_EQ(part<engine::Image>(at("Power/Skill")).color(),
                  CharaStatusPanel::skillColors()[std::size_t(RumbletManager::GetSkillType(skill))])
            << enumName(skill);
        if (skill == SkillID::Invalid || skill == SkillID::Max) continue;
        EXPECT_EQ(part<engine::TextLabel>(at("Power/Skill/SubText")).text(), UIMessages::getMessage(int(skill)))
            << enumName(skill);
        EXPECT_FALSE(part<engine::TextLabel>(at("Power/Skill/SubText")).text().empty()) << enumName(skill);
    }
    panel->setSkill(SkillID::Glide, 3);
    // The loop compares the panel with its own table, which a wrong table entry would pass; this
    // literal pins one entry.
    EXPECT_EQ(part<engine::Image>(at("Power/Skill")).color(), GameUtility::colorFromHex(0xFF9CD3, 255));
}

TEST_F(CharaStatusPanelTest, GradesShowUpToThreeMarks) {
    for (int grade = -1; grade <= 4; ++grade) {
        panel->setSkill(SkillID::Dash, grade);
        for (int j = 0; j < 3; ++j) {
            // Mark j shows when j < grade, so grade 2 lights marks 0 and 1, grade -1 lights none
            // and grade 4 lights all three.
            EXPECT_EQ(child(at("Power/Skill/Star0" + std::to_string(j))).activeSelf(), j < grade)
                << "grade " << grade << " mark " << j;
        }
    }
}

TEST_F(CharaStatusPanelTest, EachAngleTakesItsColourAndSprite) {
    const std::vector<engine::Sprite>& sprites = world->getUI2D()->getAngleSprites();
    // The sprites are indexed by angle below, up to index 3, so a shorter list has to stop the
    // test here.
    ASSERT_EQ(sprites.size(), 4u);
    for (ShotAngle angle : engine::enumValues<ShotAngle>()) {
        panel->setAngle(angle, sprites);
        EXPECT_EQ(part<engine::Image>(at("Jump")).color(), CharaStatusPanel::angleColors()[std::size_t(angle)]);
        EXPECT_EQ(part<engine::Image>(at("Jump/JumpType")).sprite(), sprites[std::size_t(angle)]);
    }
    EXPECT_EQ(CharaStatusPanel::angleColors()[3], GameUtility::colorFromHex(0xFF769B, 255));

    // Outside the table, or without its sprite: logged, and the angle stays High.
    const std::vector<engine::Sprite> shortList(sprites.begin(), sprites.begin() + 2);
    // The first two angles fall on either side of the four-entry table; Mid is a valid angle, but
    // the two-sprite list ends before its index.
    for (auto [angle, list] : {std::pair{ShotAngle(-1), &sprites}, {ShotAngle(4), &sprites}, {ShotAngle::Mid, &shortList}}) {
        // A fresh capture for each case makes the expected count of one apply to that call alone.
        engine::LogCapture log;
        panel->setAngle(angle, *list);
        EXPECT_EQ(log.count(engine::LogLevel::Warning), 1) << int(angle);
        EXPECT_EQ(part<engine::Image>(at("Jump")).color(), CharaStatusPanel::angleColors()[3]);
        EXPECT_EQ(part<engine::Image>(at("Jump/JumpType")).sprite(), sprites[3]);
    }
}

TEST_F(CharaStatusPanelTest, ALayoutWithoutItsPartsIsLoggedOnceAndLeftBe) {
    engine::SceneObject& root = engine.scenes().createObject("Bare");
    engine::SceneObject& params = engine.scenes().createObject("Params");
    params.transform().setParent(&root.transform(), false);
    // The capture starts before the panel is built, because the constructor is what reports the
    // missing parts.
    engine::LogCapture log;
    CharaStatusPanel bare(root.transform(), "Params");
    const int missing = log.count(engine::LogLevel::Warning);
    EXPECT_GE(missing, 10);  // Jump, JumpType, Power, five pips, PowerText, Skill, three marks
    bare.setAngle(ShotAngle::Low, world->getUI2D()->getAngleSprites());
    bare.setPower(12);
    bare.setSkill(SkillID::Dash, 2);
    // An unchanged count shows that the setters skip absent parts without logging them again.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), missing);
}

}  // namespace
}  // namespace tw
