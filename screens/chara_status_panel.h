#pragma once

#include "ball/shot_angle.h"
#include "ball/skill_id.h"
#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "engine/ui/sprite.h"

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

class UIControllerElement;
class UIElement;

// One character's three stats on a piece of layout: the angle's colour and
// sprite, the power as five pips in tier colours, the skill's name in the
// colour of when it acts, with up to three grade marks. Every part is found
// once, when the panel is made; a missing one is logged then and its setter
// leaves it be.
//
// Not a component: the owning screen holds it, the scene owns the objects.
class CharaStatusPanel {
public:
    // By SkillType; the HUD's skill panel takes its colours here too.
    static constexpr std::array<std::array<std::uint8_t, 3>, 4> cSkillTypeRGB{
        {{255, 120, 120}, {255, 156, 211}, {255, 203, 92}, {92, 127, 255}}};
    static constexpr int cPipCount = 5;
    static constexpr int cGradeMarkCount = 3;
    static constexpr int cPowerShown = 20;  // the last power the pips can show

    static const std::array<engine::Color, 4>& skillColors();
    static const std::array<engine::Color, 4>& powerColors();  // by tier - 1
    static const std::array<engine::Color, 4>& angleColors();  // by ShotAngle

    // The panel is root's child `name`.
    CharaStatusPanel(const engine::Transform& root, std::string_view name);
    ~CharaStatusPanel();
    CharaStatusPanel(const CharaStatusPanel&) = delete;
    CharaStatusPanel& operator=(const CharaStatusPanel&) = delete;

    // A level outside Zero..High, or sprites without one for it, is logged
    // and leaves the angle as it was.
    void setAngle(ShotAngle level, const std::vector<engine::Sprite>& sprites);
    // Taken within 0..cPowerShown.
    void setPower(int power);
    void setSkill(SkillID skill, int grade);

    // Names other screens use for the setters.
    void setJumpAngle(ShotAngle level, const std::vector<engine::Sprite>& sprites) { setAngle(level, sprites); }
    void setAngleClass(ShotAngle level, const std::vector<engine::Sprite>& sprites) { setAngle(level, sprites); }
    void setPowerLevel(int power) { setPower(power); }

    UIControllerElement* getElement() const { return element.get(); }

private:
    std::unique_ptr<UIControllerElement> element;
    engine::Ref<engine::Image> jumpImage;
    engine::Ref<engine::Image> jumpTypeImage;
    std::array<std::unique_ptr<UIElement>, cPipCount> powerPips;
    engine::Ref<engine::TextLabel> powerLabel;
    std::unique_ptr<UIElement> skillElement;
    std::array<engine::Ref<engine::SceneObject>, cGradeMarkCount> gradeMarks;
};

}  // namespace tw
