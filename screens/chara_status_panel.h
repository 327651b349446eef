#pragma once

#include "ball/shot_angle.h"
#include "ball/skill_id.h"
#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "engine/ui/sprite.h"
#include "screens/ui_controller_element.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Image;
class SceneObject;
class TextLabel;
class Transform;
}  // namespace engine

namespace tw {

// One character's angle, power and skill on the child `name` of a screen's
// layout. This form carries what the character select shows.
class CharaStatusPanel {
public:
    // By SkillType: the HUD's skill panel takes its colours here too.
    static constexpr std::array<std::array<std::uint8_t, 3>, 4> cSkillTypeRGB{
        {{255, 120, 120}, {255, 156, 211}, {255, 203, 92}, {92, 127, 255}}};
    static constexpr int cPowerPips = 5;
    static constexpr int cGradeMarks = 3;

    CharaStatusPanel(const engine::Transform& root, std::string_view name);

    // A level without a sprite keeps the old picture.
    void setAngle(ShotAngle level, const std::vector<engine::Sprite>& sprites);
    void setPower(int power);
    void setSkill(SkillID skill, int grade);

private:
    std::unique_ptr<UIControllerElement> mElement;
    engine::Ref<engine::Image> mJumpImage;
    engine::Ref<engine::Image> mJumpTypeImage;
    std::array<std::unique_ptr<UIElement>, cPowerPips> mPowerPips;
    engine::Ref<engine::TextLabel> mPowerLabel;
    std::unique_ptr<UIElement> mSkillElement;
    std::array<engine::Ref<engine::SceneObject>, cGradeMarks> mGradeMarks;
};

}  // namespace tw
