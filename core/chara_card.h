#pragma once

#include "ball/rumblet_id.h"
#include "engine/base/ref.h"
#include "engine/ui/sprite.h"
#include "screens/ui_element.h"

#include <memory>

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace tw {

class UIButtonEX;

// One card of the home hub's party selection: a character with portrait and
// level, an empty slot (Invalid), or nothing at all (Max). A setter acts
// only when the card's state changes.
class CharaCard {
public:
    explicit CharaCard(engine::Transform& card);

    void setChara(RumbletID chara, const engine::Sprite& portraitSprite, int level);
    void setBlank(bool hideAll);
    void setPosX(float x);
    void setActive(bool active);
    bool isPressed() const;
    RumbletID getShownChara() const { return shownChara; }

private:
    void showPart(const engine::Ref<engine::SceneObject>& part, bool visible);

    RumbletID shownChara = RumbletID::Max;
    engine::Ref<UIButtonEX> button;
    engine::Ref<engine::SceneObject> cover;
    std::unique_ptr<UIElement> portrait;
    std::unique_ptr<UIElement> levelLabel;
    engine::Ref<engine::SceneObject> emptyBackground;
    float baseY = 0.0f;
};

}  // namespace tw
