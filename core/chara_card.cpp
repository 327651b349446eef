/*
 * Binds the named children of a card once, then shows or hides them to match one of three states.
 * shownChara records the current state, with Invalid and Max as markers for the two blank ones,
 * and setChara and setBlank return early when it would not change. Position, activity and presses
 * go through the card's button instead and do not touch that state.
 */
#include "core/chara_card.h"

#include "ball/rumblet_manager.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "ui/ui_button_ex.h"

namespace tw {
namespace {

engine::Ref<engine::SceneObject> child(engine::Transform& card, const char* name) {
    engine::Transform* found = card.find(name);
    // A missing child is logged once here and gives an empty reference, which showPart later
    // skips.
    if (!found) engine::Log::error("[CharaCard] '" + card.sceneObject().name() + "' has no \"" + name + "\"");
    return found ? &found->sceneObject() : nullptr;
}

}  // namespace

CharaCard::CharaCard(engine::Transform& card)
    : button(card.sceneObject().getComponent<UIButtonEX>()),
      cover(child(card, "Cover")),
      portrait(std::make_unique<UIElement>(card, "Chara")),
      levelLabel(std::make_unique<UIElement>(card, "Level")),
      emptyBackground(child(card, "EmptyBG")) {
    // Read from the rect itself: a hub binds its cards before the buttons wake.
    if (const auto* rect = card.sceneObject().getComponent<engine::RectTransform>()) baseY = rect->anchoredPosition().y;
    // Without a button the card still shows its parts, but setPosX and setActive do nothing and
    // isPressed stays false.
    if (!button) {
        engine::Log::error("[CharaCard] '" + card.sceneObject().name() + "' has no button");
    }
}

void CharaCard::setChara(RumbletID chara, const engine::Sprite& portraitSprite, int level) {
    // Only the character is compared. To redraw the same one with another level or portrait, a
    // setBlank call must come between.
    if (chara == shownChara) return;
    shownChara = chara;
    showPart(cover, true);
    portrait->setActive(true);
    portrait->setSprite(portraitSprite);
    levelLabel->setActive(true);
    levelLabel->setText(RumbletManager::GetLevelText(level));
    showPart(emptyBackground, false);
}

void CharaCard::setBlank(bool hideAll) {
    // The two blank states differ only in the empty background, shown for Invalid and hidden for
    // Max. Separate markers let a card switch from one to the other.
    const RumbletID marker = hideAll ? RumbletID::Max : RumbletID::Invalid;
    if (marker == shownChara) return;
    shownChara = marker;
    showPart(cover, false);
    portrait->setActive(false);
    levelLabel->setActive(false);
    showPart(emptyBackground, !hideAll);
}

void CharaCard::setPosX(float x) {
    // baseY keeps the height read at construction, so the card slides only sideways.
    if (UIButtonEX* own = button.get()) own->setPos({x, baseY});
}

void CharaCard::setActive(bool active) {
    if (UIButtonEX* own = button.get()) own->setActive(active);
}

bool CharaCard::isPressed() const {
    const UIButtonEX* own = button.get();
    return own && own->isPressed();
}

void CharaCard::showPart(const engine::Ref<engine::SceneObject>& part, bool visible) {
    if (engine::SceneObject* object = part.get()) object->setActive(visible);
}

}  // namespace tw
