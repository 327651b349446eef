#pragma once

#include "ball/fruit_kind.h"
#include "ball/rumblet_id.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

#include <array>

namespace tw {

class World;

// The stage HUD on "UIRoot2D", kept across scenes: play buttons, the stamina
// fruits, the event-item counter and the ball-change button. Each scene's
// hub binds itself with rebindWorld. This holds what the hub's run flow sets;
// the buttons and animations come with the HUD itself.
class UIManager2D : public engine::Component {
public:
    static constexpr int cFruitSlots = 5;
    using FruitSlots = std::array<FruitKind, cFruitSlots>;

    void rebindWorld(World* world);
    World* getWorld() const { return mWorld.get(); }

    void setMenuButtonVisible(bool visible) { mMenuButtonVisible = visible; }
    void setSnapButtonVisible(bool visible) { mSnapButtonVisible = visible; }
    // The three main play buttons finish hiding at once.
    void hideAllButtons() { mPlayButtonsVisible = false; }
    void setLivesVisible(bool visible) { mLivesVisible = visible; }
    // A slot of Invalid keeps its icon; as many icons show as the stamina.
    void adjustFruit(int stamina, const FruitSlots& fruits);
    void setEventItemVisible(bool visible) { mEventItemVisible = visible; }
    void setEventItemNum(int count) { mEventItemNum = count; }
    // The ball-change button shows the hub's current ball.
    void adjustRumbletButton();

    bool isMenuButtonVisible() const { return mMenuButtonVisible; }
    bool isSnapButtonVisible() const { return mSnapButtonVisible; }
    bool arePlayButtonsVisible() const { return mPlayButtonsVisible; }
    bool isLivesVisible() const { return mLivesVisible; }
    int getFruitIconsShown() const { return mFruitIconsShown; }
    const FruitSlots& getFruitIcons() const { return mFruitIcons; }
    bool isEventItemVisible() const { return mEventItemVisible; }
    int getEventItemNum() const { return mEventItemNum; }
    RumbletID getRumbletButton() const { return mRumbletButton; }

private:
    engine::Ref<World> mWorld;
    bool mMenuButtonVisible = true;
    bool mSnapButtonVisible = true;
    bool mPlayButtonsVisible = true;
    bool mLivesVisible = true;
    FruitSlots mFruitIcons{FruitKind::Invalid, FruitKind::Invalid, FruitKind::Invalid, FruitKind::Invalid,
                           FruitKind::Invalid};
    int mFruitIconsShown = 0;
    bool mEventItemVisible = false;
    int mEventItemNum = 0;
    RumbletID mRumbletButton = RumbletID::Invalid;
};

}  // namespace tw
