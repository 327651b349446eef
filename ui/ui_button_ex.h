#pragma once

#include "engine/base/color.h"
#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/sequence/sequence.h"
#include "engine/ui/button_base.h"
#include "engine/ui/sprite.h"
#include "ui/button_type.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class TextLabel;
}  // namespace engine

namespace tw {

class UIController;

// The game's button. Screens poll it once a frame: isPressed from the finger
// going down until it lifts (or a screen consumes it), isTouched in the frame
// of the click only. Its own circle or rectangle, in reference units, decides
// what hits it; it plays the UI controllers on its object by ControllerID.
class UIButtonEX : public engine::ButtonBase {
public:
    static constexpr float cButtonAnimSec = 0.2f;  // unscaled seconds of the press bounce

    static void describe(engine::FieldRegistrar<UIButtonEX>& r);

    ButtonType cButtonType = ButtonType::Circle;
    engine::Vector3 cCenterOffset{0.0f};  // reference units from the button's position; z unused
    float cRadius = 10.0f;                // Circle: radius; Rect: width (reference units)
    float cRatio = 1.0f;                  // Rect: height = cRadius * cRatio
    bool cIsDownAsClick = false;          // true: bounce on touch; false: enlarged while held

    bool isTouched() const { return touched; }
    void disablePress();
    void enablePress() { mPressed = true; }

    void setActive(bool active);
    bool isActive() const;
    void setDisable();

    void setSubText(std::string_view text);
    engine::TextLabel* getSubText() const { return subText.get(); }
    void setupIcon(std::string_view childPath);
    void setIconSprite(const engine::Sprite& sprite);
    void setIconVisible(bool visible);
    void snapIcon();
    void setSprite(const engine::Sprite& sprite);
    void setColor(const engine::Color& color);
    void snap();

    void setPos(engine::Vector2 position);
    void setPosX(float x);
    void setPosY(float y);
    engine::Vector2 getPos() const;
    void setSize(engine::Vector2 size);
    void setRot(float degrees);
    // Lasts until the next press, lift or enable, which work from the base scale.
    void setScale(engine::Vector2 scale);
    void setButtonScale(float scale);
    engine::RectTransform* getTransform() const { return rectTransform.get(); }

    void playAnimation(std::int32_t id, bool reverse);
    void playReverseAnimation(std::int32_t id);
    void doneAnimation(std::int32_t id, bool reverse);
    void resetAnimation(std::int32_t id);

    // Screen pixels; the camera plays no part.
    bool touchAreaContains(engine::Vector2 screenPoint) const override;

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void lateUpdate() override;
    void pointerDown(const engine::PointerEvent& event) override;
    void pointerUp(const engine::PointerEvent& event) override;

private:
    void TaskOnClick() { touched = true; }
    void registerControllers();
    UIController* getController(std::int32_t id) const;
    void applyScale(engine::Vector3 scale);
    engine::Sequence playPressAnimation();

    engine::Vector3 screenCenterOffset{0.0f};  // pixels
    float screenRadius = 10.0f;                // pixels
    float screenRatio = 1.0f;                  // reference units per pixel
    engine::Vector3 baseScale{1.0f};
    engine::Ref<engine::SceneObject> buttonObject;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::TextLabel> subText;
    bool touched = false;
    std::map<std::int32_t, engine::Ref<UIController>> controllers;
};

}  // namespace tw
