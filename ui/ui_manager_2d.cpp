#include "ui/ui_manager_2d.h"

#include "ball/rumblet.h"
#include "core/world.h"

#include <algorithm>

namespace tw {

void UIManager2D::rebindWorld(World* world) { mWorld = world; }

void UIManager2D::adjustFruit(int stamina, const FruitSlots& fruits) {
    for (int slot = 0; slot < cFruitSlots; ++slot) {
        if (fruits[slot] != FruitKind::Invalid) mFruitIcons[slot] = fruits[slot];
    }
    mFruitIconsShown = std::clamp(stamina, 0, cFruitSlots);
}

void UIManager2D::adjustRumbletButton() {
    const Rumblet* ball = mWorld ? mWorld->getRumblet() : nullptr;
    if (ball) mRumbletButton = ball->getRumbletID();
}

}  // namespace tw
