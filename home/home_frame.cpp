/*
 * Keeps the hub's counters and area buttons going from frame to frame. update first brings the
 * stardust and moondust texts in line with the save data's display values, then looks for a
 * pressed area button and sends the player's ball there. The last shown values are kept in
 * members, so a text is written only when it has to change. setDustsShopLayout stands apart from
 * update and moves the counter panel between its shop and hub places.
 */
#include "home/home_stage.h"

#include "ball/rumblet.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "home/dust_counter.h"
#include "screens/ui_controller_element.h"
#include "stage/sequence_data.h"
#include "ui/ui_button_ex.h"

#include <string>

namespace tw {

namespace {

// Set once the fruits shop has first explained stardust: the counter reads 0 until then.
constexpr std::uint64_t cStardustExplained = 0x1000;

}  // namespace

void HomeStage::update() {
    updateDusts();
    checkShopButtons();
}

void HomeStage::updateDusts() {
    if (!mSequenceData) return;
    if (!mSequenceData->isProgress(cStardustExplained)) mShownStardust = 0;
    const std::int32_t target = mSequenceData->getMoney4Display();
    // Taken before advance moves mShownStardust, so the log line below appears only in the frame
    // the counter arrives.
    const bool moving = mShownStardust != target;
    const DustCounter::Frame frame = DustCounter::advance(mShownStardust, mLastShownStardust, target);
    if (frame.writeText && mStardustNumText) mStardustNumText->setText(std::to_string(frame.text));
    if (frame.resizeFrames) {
        for (engine::RectTransform* rect : {mDustFrameR.get(), mDustFrameL.get()}) {
            if (rect) rect->setSizeDelta({frame.frameWidth, DustCounter::cFrameHeight});
        }
    }
    if (moving && mShownStardust == target) {
        engine::Log::info("[HomeStage] stardust counter settled at " + std::to_string(target));
    }

    const std::int32_t moondust = mSequenceData->getMoondust4Display();
    // Moondust jumps straight to its new value; only stardust counts its way there.
    if (moondust != mLastShownMoondust) {
        if (mMoondustNumText) mMoondustNumText->setText(std::to_string(moondust));
        mLastShownMoondust = moondust;
    }
}

void HomeStage::checkShopButtons() {
    // Presses count only while the player is in no area.
    if (mCurrentArea != HomeAreaKind::Invalid) return;
    for (std::size_t i = 0; i < mShopButtons.size(); ++i) {
        UIButtonEX* button = mShopButtons[i].get();
        if (!button || !button->isPressed()) continue;
        playSound(SoundEffect::Select);
        Rumblet* ball = mWorld ? mWorld->getRumblet() : nullptr;
        engine::Log::info("[HomeStage] area button " + std::to_string(i) + " pressed");
        // Without a ball the press leads nowhere but is still used up below.
        if (ball) {
            switch (i) {
                case 0: enterShop(HomeAreaKind::Buddy, *ball, -1); break;
                case 1: enterShop(HomeAreaKind::Fruits, *ball, -1); break;
                case 2: enterShop(HomeAreaKind::Circle, *ball, -1); break;
                case 3: enterNextAdventure(*ball, 1); break;
                case 4: enterNextAdventure(*ball, 80); break;
                default: break;  // the event button has nothing behind it
            }
        }
        // A press still held must not act again.
        button->disablePress();
        return;
    }
}

void HomeStage::setDustsShopLayout(bool inShop) {
    if (!mDustsPanel) return;
    if (inShop) {
        mDustsPanel->setScale(0.75f);
        mDustsPanel->setPosition(450.0f, -700.0f);
        mDustsPanel->playController(0, false);
        return;
    }
    // The casts matter: integer division would give 0 on a portrait screen. The x below is minus
    // half the screen's width in units where its height is 1136, so 640 by 1136 gives -320, the
    // left edge of a centred layout.
    const float aspect = float(engine::Input::screenWidth()) / float(engine::Input::screenHeight());
    const bool thin = mWorld && mWorld->isThinScreen();
    mDustsPanel->setScale(1.0f);
    mDustsPanel->setPosition(aspect * 1136.0f * -0.5f, thin ? -60.0f : -10.0f);
}

}  // namespace tw
