/*
 * Plays the opening of a treasure box and shows what was inside until the player taps. The content
 * is resolved to a name and picture first, then the camera turns, the box opens and the item panel
 * appears, each after a timed wait. It only presents the gain; nothing here adds it to the save.
 */
#include "home/home_stage.h"

#include "ball/rumblet_manager.h"
#include "core/effect_instance.h"
#include "core/sound_effect.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/sequence/wait.h"
#include "screens/ui_chara_select.h"
#include "screens/ui_controller_element.h"
#include "screens/ui_element.h"
#include "ui/ui_controller.h"

#include <string>

namespace tw {
namespace {

constexpr float cCameraWait = 0.25f;  // seconds for the camera to turn to the box
constexpr float cOpenWait = 1.0f;     // seconds of the box's opening before the thing shows
constexpr float cCharaPictureSize = 128.0f;

// What the panel shows; nothing to show when every argument is unusable.
struct Shown {
    // Stays empty when the box holds nothing, which the log line reports as "nothing".
    std::string name;
    engine::Sprite picture;
    bool fixedSize = false;  // characters are drawn at one size
};

}  // namespace

// At most one thing is shown: a valid decor wins over a character, and a character over an item.
// With all three invalid the animation still runs, with an empty name and picture.
engine::Sequence HomeStage::seq_GainItemFromBox(bool halloweenBox, ItemID item, DecorID decor, RumbletID chara) {
    // Used only before the first wait, so the raw pointer is not kept across a suspension. Without
    // a manager the name is still found, but the picture is empty.
    const RumbletManager* charas = mWorld ? mWorld->getRumbletManager() : nullptr;
    Shown shown;
    if (decor != DecorID::Invalid) {
        shown = {RumbletManager::GetItemName(decor), charas ? charas->getDecorSprite(decor) : engine::Sprite{}, false};
    } else if (chara != RumbletID::Invalid) {
        shown = {RumbletManager::GetCharaName(chara), charas ? charas->getRumbletSprite(chara) : engine::Sprite{}, true};
    } else if (item != ItemID::Invalid) {
        shown = {RumbletManager::GetItemName(item), getItemSprite(item), false};
    } else {
        engine::Log::warning("[HomeStage] a box with nothing in it: it opens empty");
    }

    setCameraTarget(mBoxCameraPos, mBoxCameraRot);
    co_await engine::wait::seconds(cCameraWait);
    // Chosen once, so the box that is hidden at the end is the one that was opened.
    const engine::Ref<UIController> box = halloweenBox ? mHalloweenBoxAnim : mTreasureBoxAnim;
    const char* boxName = halloweenBox ? "TreasureBox_HW" : "TreasureBox";
    if (box) {
        box->setActive(true);
        box->resetAndPlay(false);
    }
    co_await engine::wait::seconds(cOpenWait);

    playSound(SoundEffect::Gachaget);
    if (mItemParticle) mItemParticle->setActive(true);
    if (mGachaParticle) mGachaParticle->setActive(true);
    for (const engine::Ref<UIController>& panel : {mItemGetPanel, mItemGetRing}) {
        if (!panel) continue;
        panel->setActive(true);
        panel->resetAndPlay(false);
    }
    if (mItemGetName) mItemGetName->setText(shown.name);
    if (mItemGetIcon) {
        mItemGetIcon->setSprite(shown.picture);
        // The icon is reused between boxes, so the size is set on both paths; otherwise a
        // character's 128 by 128 would carry over to the next item.
        if (shown.fixedSize) {
            mItemGetIcon->setSize({cCharaPictureSize, cCharaPictureSize});
        } else {
            mItemGetIcon->setNativeSize();
        }
        mItemGetIcon->playController(0, false);
    }
    if (mItemGetName && mItemGetName->mChild) {
        // Measured after setText above, since the width has to fit the new name.
        mItemGetName->mChild->setWidth(UICharaSelect::GetNameWidthS(mItemGetName->getTextWidth()));
    }
    engine::Log::info(std::string("[HomeStage] ") + boxName + " opens: " + (shown.name.empty() ? "nothing" : shown.name));

    // Only a touch that begins after the panel is up closes it.
    co_await engine::wait::until([this] { return isTapped(); });
    if (mItemParticle) mItemParticle->setActive(false);
    if (mGachaParticle) mGachaParticle->setActive(false);
    if (box) box->setActive(false);
    if (mItemGetPanel) mItemGetPanel->setActive(false);
    engine::Log::info(std::string("[HomeStage] ") + boxName + " closed");
}

}  // namespace tw
