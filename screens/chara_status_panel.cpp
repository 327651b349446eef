#include "screens/chara_status_panel.h"

#include "ball/rumblet_manager.h"
#include "core/game_utility_scene.h"
#include "core/game_utility_text.h"
#include "engine/base/format.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"

#include <algorithm>

namespace tw {
namespace {

constexpr int cPowerRGB[] = {0xA8EF5B, 0x5BD0EF, 0xFFD25A, 0xFF6969};  // by tier - 1
constexpr int cAngleRGB[] = {0xFF9F38, 0x38FFA5, 0x38B5FF, 0xFF769B};  // by ShotAngle
constexpr int cPowerCaption = 8;

}  // namespace

CharaStatusPanel::CharaStatusPanel(const engine::Transform& root, std::string_view name)
    : mElement(std::make_unique<UIControllerElement>(root, name)) {
    const engine::Transform* element = mElement->getObject() ? &mElement->getObject()->transform() : nullptr;
    if (!element) return;
    mJumpImage = GameUtility::findComponent<engine::Image>(*element, "Jump");
    mJumpTypeImage = GameUtility::findComponent<engine::Image>(*element, "Jump/JumpType");
    const engine::Transform* power = element->find("Power");
    if (!power) return;
    for (int i = 0; i < cPowerPips; ++i) {
        mPowerPips[i] = std::make_unique<UIElement>(*power, engine::format("Guage0{0}", i));
    }
    mPowerLabel = GameUtility::findComponent<engine::TextLabel>(*power, "PowerText");
    mSkillElement = std::make_unique<UIElement>(*power, "Skill");
    if (const engine::SceneObject* skill = mSkillElement->getObject()) {
        for (int j = 0; j < cGradeMarks; ++j) {
            if (engine::Transform* mark = skill->transform().find(engine::format("Star0{0}", j))) mGradeMarks[j] = &mark->sceneObject();
        }
    }
}

void CharaStatusPanel::setAngle(ShotAngle level, const std::vector<engine::Sprite>& sprites) {
    const int index = std::clamp(static_cast<int>(level), 0, 3);
    if (engine::Image* jump = mJumpImage.get()) jump->setColor(GameUtility::colorFromHex(cAngleRGB[index], 255));
    engine::Image* type = mJumpTypeImage.get();
    if (type && index < static_cast<int>(sprites.size())) type->setSprite(sprites[std::size_t(index)]);
}

// The points are dealt over the pips in turn; a pip's count is its tier.
void CharaStatusPanel::setPower(int power) {
    const int q = power / cPowerPips;
    const int r = power - cPowerPips * q;
    for (int i = 0; i < cPowerPips; ++i) {
        UIElement* pip = mPowerPips[i].get();
        if (!pip) continue;
        pip->setActive(i < power);
        if (i >= power) continue;
        const int tier = std::clamp(i < r ? q + 1 : q, 1, 4);
        pip->setColor(GameUtility::colorFromHex(cPowerRGB[tier - 1], 255));
    }
    const bool japanese = SequenceData::GetInstance().getLanguage() == GameLanguage::JP;
    if (engine::TextLabel* label = mPowerLabel.get()) {
        label->setText(UIMessages::getMessage(cPowerCaption) + (japanese ? "\xEF\xBC\x9A" : ":"));
    }
}

void CharaStatusPanel::setSkill(SkillID skill, int grade) {
    if (UIElement* element = mSkillElement.get()) {
        const auto& rgb = cSkillTypeRGB[std::size_t(RumbletManager::GetSkillType(skill))];
        element->setColor(engine::Color{rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f});
        element->setText(UIMessages::getMessage(static_cast<int>(skill)));
    }
    for (int j = 0; j < cGradeMarks; ++j) {
        if (engine::SceneObject* mark = mGradeMarks[j].get()) mark->setActive(j < grade);
    }
}

}  // namespace tw
