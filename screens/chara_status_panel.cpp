/*
 * Shows a character's angle, power and skill on existing layout objects. The constructor walks
 * down from the panel to Power and from there to Skill, so a missing parent leaves the parts below
 * it unbound as well. The setters are independent of each other, may come in any order, and test
 * each part before they touch it. The colour tables are shared by all panels and built on first
 * use.
 */
#include "screens/chara_status_panel.h"

#include "ball/rumblet_manager.h"
#include "core/game_utility.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "screens/format_utility.h"
#include "screens/ui_controller_element.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"

#include <algorithm>
#include <string>

namespace tw {
namespace {

constexpr int cPowerMessage = 8;

std::array<engine::Color, 4> fromHex(const std::array<int, 4>& rgb) {
    std::array<engine::Color, 4> colors;
    for (std::size_t i = 0; i < colors.size(); ++i) colors[i] = GameUtility::colorFromHex(rgb[i], 255);
    return colors;
}

void logMissing(std::string_view path) {
    engine::Log::warning("[CharaStatusPanel] no \"" + std::string(path) + "\" in the layout");
}

// A null parent counts as a missing part: the path is logged and the reference is null, so callers
// can pass on a failed lookup without a test of their own.
template <class T>
engine::Ref<T> need(const engine::Transform* parent, std::string_view path) {
    T* found = parent ? GameUtility::findChildComponent<T>(*parent, path) : nullptr;
    if (!found) logMissing(path);
    return engine::Ref<T>(found);
}

}  // namespace

// Converts the byte table once, at the first call, and returns the same array from then on. The
// order is that of cSkillTypeRGB, so a SkillType value is the index.
const std::array<engine::Color, 4>& CharaStatusPanel::skillColors() {
    static const std::array<engine::Color, 4> colors = [] {
        std::array<engine::Color, 4> made;
        for (std::size_t i = 0; i < made.size(); ++i) {
            const auto& rgb = cSkillTypeRGB[i];
            made[i] = GameUtility::colorFromBytes(rgb[0], rgb[1], rgb[2], 255);
        }
        return made;
    }();
    return colors;
}

const std::array<engine::Color, 4>& CharaStatusPanel::powerColors() {
    static const auto colors = fromHex({0xA8EF5B, 0x5BD0EF, 0xFFD25A, 0xFF6969});
    return colors;
}

const std::array<engine::Color, 4>& CharaStatusPanel::angleColors() {
    static const auto colors = fromHex({0xFF9F38, 0x38FFA5, 0x38B5FF, 0xFF769B});
    return colors;
}

CharaStatusPanel::CharaStatusPanel(const engine::Transform& root, std::string_view name) {
    // Only logs. The element is built either way, and its object decides below whether there is a
    // panel to search.
    if (!root.find(name)) logMissing(name);
    element = std::make_unique<UIControllerElement>(root, name);
    const engine::Transform* panel = element->getObject() ? &element->getObject()->transform() : nullptr;
    jumpImage = need<engine::Image>(panel, "Jump");
    jumpTypeImage = need<engine::Image>(panel, "Jump/JumpType");
    engine::Transform* power = panel ? panel->find("Power") : nullptr;
    if (!power) logMissing("Power");
    for (int i = 0; i < cPipCount; ++i) {
        const std::string pip = WaitUtility::format("Guage0{0}", i);
        if (!power || !power->find(pip)) logMissing(pip);
        // Made whenever Power exists, even if the pip itself was just logged as missing; without
        // Power the slot stays null and setPower passes over it.
        powerPips[std::size_t(i)] = power ? std::make_unique<UIElement>(*power, pip) : nullptr;
    }
    powerLabel = need<engine::TextLabel>(power, "PowerText");
    // Skill lies below Power. When Power is missing that has been logged already, so Skill gets no
    // line of its own, though its grade marks do.
    if (power && !power->find("Skill")) logMissing("Skill");
    skillElement = power ? std::make_unique<UIElement>(*power, "Skill") : nullptr;
    const engine::SceneObject* skillObject = skillElement ? skillElement->getObject() : nullptr;
    const engine::Transform* skill = skillObject ? &skillObject->transform() : nullptr;
    for (int j = 0; j < cGradeMarkCount; ++j) {
        const std::string mark = WaitUtility::format("Star0{0}", j);
        engine::Transform* found = skill ? skill->find(mark) : nullptr;
        if (!found) logMissing(mark);
        gradeMarks[std::size_t(j)] = engine::Ref<engine::SceneObject>(found ? &found->sceneObject() : nullptr);
    }
}

// Defined here because the header only declares UIControllerElement and UIElement, and the
// unique_ptr members need the full types to delete them.
CharaStatusPanel::~CharaStatusPanel() = default;

void CharaStatusPanel::setAngle(ShotAngle level, const std::vector<engine::Sprite>& sprites) {
    const int value = static_cast<int>(level);
    // Both tests are needed: the first two keep the value inside the angle range that angleColors
    // is indexed by, the last inside the caller's sprite list, which may be shorter. Returning
    // before either image is touched keeps colour and sprite in step.
    if (value < 0 || value > static_cast<int>(ShotAngle::High) || std::size_t(value) >= sprites.size()) {
        engine::Log::warning("[CharaStatusPanel] setAngle: no colour or sprite for angle " + std::to_string(value) +
                             " among " + std::to_string(sprites.size()) + " sprites");
        return;
    }
    if (engine::Image* image = jumpImage.get()) image->setColor(angleColors()[std::size_t(value)]);
    if (engine::Image* image = jumpTypeImage.get()) image->setSprite(sprites[std::size_t(value)]);
}

void CharaStatusPanel::setPower(int power) {
    // The limit of 20 is 5 pips times 4 tiers. A higher power would index past the end of
    // powerColors.
    power = std::clamp(power, 0, cPowerShown);
    // The points are dealt over the pips in turn; a pip's count is its tier.
    const int q = power / cPipCount;
    // Power 13 gives q = 2 and r = 3: the first three pips hold 3 points and take colour 2, the
    // last two hold 2 and take colour 1.
    const int r = power - cPipCount * q;
    for (int i = 0; i < cPipCount; ++i) {
        UIElement* pip = powerPips[std::size_t(i)].get();
        if (!pip) continue;
        pip->setActive(i < power);
        // The index cannot become -1: with q = 0, r equals power, so every pip that is shown has i
        // < r and takes colour 0.
        if (i < power) pip->setColor(powerColors()[std::size_t(i < r ? q : q - 1)]);
    }
    if (engine::TextLabel* label = powerLabel.get()) {
        const bool japanese = SequenceData::GetInstance().getLanguage() == GameLanguage::JP;
        // The label holds the message and a separator that depends on the language, but no number;
        // the pips alone tell the power.
        label->setText(UIMessages::getMessage(cPowerMessage) + (japanese ? "\xEF\xBC\x9A" : ":"));
    }
}

void CharaStatusPanel::setSkill(SkillID skill, int grade) {
    if (UIElement* shown = skillElement.get()) {
        // Nothing checks the index here, so GetSkillType must give a value from 0 to 3 for any
        // skill passed in.
        shown->setColor(skillColors()[std::size_t(RumbletManager::GetSkillType(skill))]);
        // The skill's id serves directly as the id of the message with its name.
        shown->setText(UIMessages::getMessage(static_cast<int>(skill)));
    }
    for (int j = 0; j < cGradeMarkCount; ++j) {
        // Grade 2 shows marks 0 and 1. A grade of 0 or less shows none, and one above 3 shows all
        // three.
        if (engine::SceneObject* mark = gradeMarks[std::size_t(j)].get()) mark->setActive(j < grade);
    }
}

}  // namespace tw
