// The party window's slots, cards, buttons and info box as they are drawn.
#include "home/home_stage.h"

#include "ball/chara_record.h"
#include "ball/rumblet_manager.h"
#include "core/chara_card.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text_label.h"
#include "screens/chara_status_panel.h"
#include "screens/ui_chara_select.h"
#include "screens/ui_controller_element.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_manager_2d.h"

namespace tw {

namespace {
constexpr int cSkillTextBase = 1000;  // + the skill's value
}

// Slots without a decoration hide their icon. A decorated slot shows it even when no
// RumbletManager is at hand, and then keeps the sprite it had. Without save data nothing changes.
void HomeStage::updatePartyDecorIcons() {
    RumbletManager* rumblets = mWorld ? mWorld->getRumbletManager() : nullptr;
    for (int slot = 0; slot < cPartySlots; ++slot) {
        UIButtonEX* button = mPartyDecorButtons[std::size_t(slot)].get();
        if (!button || !mSequenceData) continue;
        const DecorID decor = mSequenceData->getDecorID(slot);
        button->setIconVisible(decor != DecorID::Invalid);
        if (decor != DecorID::Invalid && rumblets) button->setIconSprite(rumblets->getDecorSpriteSafe(decor));
    }
}

// slot must lie in 0 to 4, as it indexes the array directly. An empty slot is hidden by colour
// alone: mPartyEmptyColor has alpha 0, so it does not matter which sprite the lookup gives for its
// member ID.
void HomeStage::redrawPartySlot(int slot) {
    UIButtonEX* picture = mPartyMemberButtons[std::size_t(slot)].get();
    if (!picture || !mSequenceData) return;
    const bool filled = mSequenceData->hasMember(slot);
    picture->setColor(filled ? engine::Color::white() : mPartyEmptyColor);
    RumbletManager* rumblets = mWorld ? mWorld->getRumbletManager() : nullptr;
    picture->setSprite(rumblets ? rumblets->getRumbletSpriteSafe(mSequenceData->getMemberID(slot)) : engine::Sprite{});
}

// Pass -1 as except to colour all the frames, since no slot has that number. With 2, slots 0, 1, 3
// and 4 change and slot 2 keeps its colour.
void HomeStage::colourPartyFrames(const engine::Color& color, int except) {
    for (int slot = 0; slot < cPartySlots; ++slot) {
        if (slot != except && mPartyMemberFrames[std::size_t(slot)]) mPartyMemberFrames[std::size_t(slot)]->setColor(color);
    }
}

// OK and Try only with someone to lead the party.
void HomeStage::showLeaveButtons() {
    // Stays false without save data, so both buttons are then hidden as for an empty party.
    bool anyone = false;
    for (int slot = 0; slot < cPartySlots; ++slot) anyone = anyone || (mSequenceData && mSequenceData->hasMember(slot));
    if (mPartyOKButton) mPartyOKButton->setActive(anyone);
    if (mPartyTryButton) mPartyTryButton->setActive(anyone);
}

// card is an index from 0 to 9 of a card that exists. It is stored as it stands, because
// mPartyHeldSource keeps 0 to 9 for cards and counts party slots from 10.
void HomeStage::takeUpCard(int card, RumbletID chara) {
    mPartyHeldSource = card;
    mPartyHeldChara = chara;
    mCollectionCards[std::size_t(card)]->setActive(false);
    if (mPartyHoldIcon) {
        mPartyHoldIcon->setVisible(true);
        if (RumbletManager* rumblets = mWorld ? mWorld->getRumbletManager() : nullptr) {
            mPartyHoldIcon->setSprite(rumblets->getRumbletSpriteSafe(chara));
        }
    }
    colourPartyFrames(mPartyHighlightColor, -1);
    playSound(SoundEffect::Pinch);
}

void HomeStage::showPartyInfo(const CharaRecord& record, bool fromSlot) {
    if (!mPartyInfo) return;
    mPartyInfo->setVisible(true);
    mPartyInfo->playController(fromSlot ? 1 : 0, false);
    engine::Log::info("[HomeStage] party info: " + RumbletManager::GetCharaName(record.id));
    if (mPartyInfoName) {
        mPartyInfoName->setText(RumbletManager::GetCharaName(record.id));
        engine::SceneObject* name = mPartyInfoName->getObject();
        if (engine::Transform* background = name ? name->transform().find("NameBG") : nullptr) {
            // The width is measured after the new text is set, so the background fits this name
            // and not the last one shown.
            UIElement(*background).setWidth(UICharaSelect::GetNameWidth(mPartyInfoName->getTextWidth()));
        }
    }
    UIManager2D* ui = ui2D();
    // The angle class needs the Angles table of the character select screen. Without that screen
    // the angle keeps its last look, while power and skill are still updated below.
    if (mPartyInfoStatus && ui && ui->getCharaSelect()) {
        mPartyInfoStatus->setAngleClass(record.angle, ui->getCharaSelect()->Angles);
    }
    if (mPartyInfoStatus) {
        mPartyInfoStatus->setPowerLevel(record.power);
        mPartyInfoStatus->setSkill(record.skill, record.skillLevel);
    }
    // A skill of value 3 takes message 1003.
    if (mPartyInfoSkillText) mPartyInfoSkillText->setText(UIMessages::getText(cSkillTextBase + int(record.skill)));
}

}  // namespace tw
