/*
 * Runs the character select panel: a row of cards that rolls sideways under the finger and swaps
 * the ball for the member chosen. setup builds the parts; invoke copies the members' ids and opens
 * the panel; update turns drag, coast or snap into mRoll, a fractional member slot, which
 * adjustRumbletRoll lays out as cards and details. Choosing and cancelling both end in
 * hideAfterClosing. invoke raises mIsActive only when setup found the root object, so update and
 * the steps below it use the parts unchecked.
 */
#include "screens/ui_chara_select.h"

#include "ball/chara_record.h"
#include "ball/rumblet.h"
#include "ball/rumblet_manager.h"
#include "core/game_utility_math.h"
#include "core/game_utility_scene.h"
#include "core/touch_input.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/rounding.h"
#include "engine/base/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text_label.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_manager_2d.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tw {
namespace {

constexpr float cStopSpeed = 0.5f;  // pixels a frame
constexpr float cCoastDecay = 0.9f;
constexpr float cSmallCardScale = 0.7f;
constexpr int cExpPerPip = 1000;
constexpr int cNoSkillText = 2999;
constexpr int cSkillTextOffset = 1000;
// Root controllers: open/close, centre moved down, centre moved up.
constexpr int cOpenController = 0;
constexpr int cLowerController = 1;
constexpr int cHigherController = 2;
constexpr int cChosenController = 0;  // on a card

bool isTaken(const engine::Ref<UIButtonEX>& button) {
    return button && (button->isPressed() || button->isTouched());
}

}  // namespace

UICharaSelect::UICharaSelect() { mCardCharas.fill(RumbletID::Invalid); }
UICharaSelect::~UICharaSelect() = default;

void UICharaSelect::setup(World* world, engine::Transform& hudRoot) {
    mWorld = world;
    mRumbletManager = world ? world->getRumbletManager() : nullptr;
    mSequenceData = &SequenceData::GetInstance();
    mRoot = std::make_unique<UIControllerElement>(hudRoot, "CharaSelect");
    // The later lookups start from this transform, so setup stops here without it; invoke tests
    // the same object and refuses to open.
    const engine::Transform* root = mRoot->getObject() ? &mRoot->getObject()->transform() : nullptr;
    if (!root) {
        engine::Log::warning("[UICharaSelect] no CharaSelect below " + hudRoot.sceneObject().name() +
                             ": the character select stays shut");
        return;
    }
    for (int i = 0; i < cCardNum; ++i) {
        const std::string card = engine::format("CharaButtons/Chara0{0}", i);
        mCards[i] = std::make_unique<UIControllerElement>(*root, card);
        mCards[i]->bindChild("Rumblet");
        mDecors[i] = std::make_unique<UIElement>(*root, card + "/Decor");
        mDecors[i]->bindChild("Icon");
    }
    mLevel = std::make_unique<UIControllerElement>(*root, "Level");
    for (int j = 0; j < cExpPips; ++j) {
        mExpPips[j] = std::make_unique<UIElement>(*root, "Level/" + engine::format("EXP0{0}", j));
    }
    mName = std::make_unique<UIControllerElement>(*root, "Name");
    mName->bindChild("NameBG");
    mParams = std::make_unique<CharaStatusPanel>(*root, "Params");
    mSkillText = GameUtility::findComponent<engine::TextLabel>(*root, "SkillEX/SubText");
    mCancelButton = GameUtility::findComponent<UIButtonEX>(*root, "CancelButton");
    mOKButton = GameUtility::findComponent<UIButtonEX>(*root, "OKButton");
    mIsActive = false;
    mRoot->setActive(false);
}

void UICharaSelect::invoke() {
    if (!mRoot || !mRoot->getObject() || !mSequenceData) {
        engine::Log::warning("[UICharaSelect] not set up: nothing to open");
        return;
    }
    mIsActive = true;
    // A close moments ago must not switch the reopened screen off.
    stopSequence(mPendingHide);
    mRoot->setActive(true);
    (void)startSequence(seq_Open(), "seq_Open");
    if (mWorld && mWorld->isThinScreen()) mRoot->setScale(cThinScreenScale);
    mMemberCharas.clear();
    // An empty slot is kept as Invalid, so an index into mMemberCharas is the member slot itself.
    for (int slot = 0; slot < cMemberSlots; ++slot) {
        const CharaRecord* member = mSequenceData->getMember(slot);
        mMemberCharas.push_back(member ? member->id : RumbletID::Invalid);
    }
    // No slot is -1, so the first adjustRumbletRoll sees a change and fills in the details. mRoll
    // is left alone: the panel reopens where it last stood.
    mCenterSlot = -1;
    engine::Log::info(engine::format("[UICharaSelect] opened at slot {0}", engine::roundHalfEvenToInt(mRoll)));
}

engine::Sequence UICharaSelect::seq_Open() {
    for (const auto& card : mCards) card->reset(cChosenController);
    co_await engine::wait::frame();
    mRoot->play(cOpenController, false);
    mRoot->play(cHigherController, false);
}

void UICharaSelect::update() {
    if (!mIsActive) return;
    World* world = mWorld.get();
    const Rumblet* ball = world ? world->getRumblet() : nullptr;
    const TouchInput* input = ball ? ball->getInput() : nullptr;
    if (input && input->isPressing()) {
        // Dragging left gives a negative delta and so a positive speed, towards higher slots; the
        // last speed carries on as the coast after release.
        mRollSpeed = -input->getDeltaPosition().x;
    } else {
        // Only a release that was no flick counts as a tap, so a flick can coast on over a card.
        // Choosing may destroy the ball that input came from, so update returns without touching
        // input again.
        if (input && input->isReleased() && !input->isFlicked() && tapCard(*input)) return;
        if (isTaken(mCancelButton) || TouchInput::IsBackKey()) {
            if (world) world->playSE(SoundEffect::Cancel);
            close();
            return;
        }
        if (isTaken(mOKButton) && mCenterSlot >= 0 && mSequenceData->hasMember(mCenterSlot)) {
            selectChara(mSequenceData->getMemberID(mCenterSlot));
            return;
        }
        // The speed shrinks to nine tenths per update: from 5 it falls below 0.5 after 22 updates.
        // Then the roll eases to the nearest slot: at 2.3 with a delta time of 0.05 it moves a
        // tenth of the way, to 2.27. The cap of 1 keeps a long frame from overshooting.
        if (std::fabs(mRollSpeed) < cStopSpeed) {
            mRollSpeed = 0.0f;
            const float target = engine::roundHalfEven(mRoll);
            mRoll += (target - mRoll) * std::min(1.0f, 2.0f * engine::Time::deltaTime());
        } else {
            mRollSpeed *= cCoastDecay;
        }
    }
    if (!input) return;
    const float last = static_cast<float>(mMemberCharas.size()) - 1.0f;
    // The speed is in pixels: if getSWHalf gives 540, a speed of 54 moves the roll by 0.1 slot.
    // The clamp stops it at the first and last slots.
    mRoll = std::clamp(mRoll + mRollSpeed / static_cast<float>(input->getSWHalf()), 0.0f, last);
    adjustRumbletRoll(mRoll, static_cast<int>(mMemberCharas.size()) - 1, RumbletID::Invalid);
}

bool UICharaSelect::tapCard(const TouchInput& input) {
    const float radius = input.getScreenRatio(cTapRadius);
    for (int i = 0; i < cCardNum; ++i) {
        if (!mCards[i]->isObjectActive()) continue;
        const engine::Vector3 at = mCards[i]->getWorldPosition();
        if (!GameUtility::isWithinRadius({at.x, at.y}, radius, input.getTouchPosition())) continue;
        selectChara(mCardCharas[i]);
        return true;
    }
    return false;
}

// Places the cards around a fractional roll. first is the member slot on card 0, local is the roll
// measured in cards, and card i stands (i - local) spacings from the centre. At roll 2.5 with
// lastSlot 4, first is 1 and local is 1.5, so cards 1 and 2, holding slots 2 and 3, stand half a
// spacing to either side. The card holding `chosen` plays its chosen animation; Invalid means
// none.
void UICharaSelect::adjustRumbletRoll(float roll, int lastSlot, RumbletID chosen) {
    const int first = std::clamp(static_cast<int>(std::floor(roll)) - 1, 0, std::max(0, lastSlot - 3));
    const int centre = engine::roundHalfEvenToInt(roll);
    const float fraction = roll - std::floor(roll);
    float local = roll;
    // Here first is held at lastSlot - 3, so local subtracts the same number: with lastSlot 4,
    // roll 3.5 gives first 1 and local 2.5.
    if (roll > static_cast<float>(lastSlot - 1)) local = roll - static_cast<float>(lastSlot - 3);
    else if (roll >= 3.0f) local = fraction + 2.0f;
    else if (roll > 1.0f) local = fraction + 1.0f;
    for (int i = 0; i < cCardNum && i < lastSlot; ++i) {
        UIControllerElement& card = *mCards[i];
        card.setPositionX((static_cast<float>(i) - local) * cCardSpacing);
        // The scale reads the position back, so the card must be moved first: full size at the
        // centre, 0.7 from one spacing outwards.
        card.setScale(GameUtility::remapClamped(1.0f, cSmallCardScale, std::fabs(card.getPosition().x), 0.0f,
                                                cCardSpacing));
        const int slot = first + i;
        const RumbletID id =
            slot < static_cast<int>(mMemberCharas.size()) ? mMemberCharas[std::size_t(slot)] : RumbletID::Invalid;
        mCardCharas[i] = id;
        if (id == RumbletID::Invalid) {
            if (card.isObjectActive()) card.setActive(false);
            continue;
        }
        if (!card.isObjectActive()) card.setActive(true);
        if (id == chosen) card.play(cChosenController, false);
        if (RumbletManager* manager = mRumbletManager.get()) {
            if (card.mChild) card.mChild->setSprite(manager->getRumbletSpriteBig(id));
            const DecorID decor = mSequenceData->getDecorID(slot);
            mDecors[i]->setActive(decor != DecorID::Invalid);
            if (decor != DecorID::Invalid && mDecors[i]->mChild) {
                mDecors[i]->mChild->setSprite(manager->getDecorSpriteSafe(decor));
            }
        }
    }
    // The details and the root's animation change only when the rounded centre does, not on every
    // frame of a roll.
    if (centre == mCenterSlot) return;
    setCharaData(mSequenceData->getMember(centre));
    mRoot->play(centre < mCenterSlot ? cLowerController : cHigherController, false);
    mCenterSlot = centre;
}

void UICharaSelect::setCharaData(const CharaRecord* record) {
    if (record) {
        setLevel(record->level, record->exp);
        setCharaName(record->id);
        mParams->setAngle(record->angle, Angles);
        mParams->setPower(record->power);
        mParams->setSkill(record->skill, record->skillLevel);
    } else {
        setLevel(0, 0);
        setCharaName(RumbletID::Invalid);
        mParams->setAngle(ShotAngle::Zero, Angles);
        mParams->setPower(0);
        mParams->setSkill(SkillID::NoSkill, 0);
    }
    // Skill texts sit 1000 above the skill's value: skill 5 reads message 1005.
    const int description = record ? static_cast<int>(record->skill) + cSkillTextOffset : cNoSkillText;
    if (engine::TextLabel* text = mSkillText.get()) text->setText(UIMessages::getMessage(description));
}

void UICharaSelect::setLevel(int level, int exp) {
    mLevel->setText(RumbletManager::GetLevelText(level));
    // Each whole thousand lights a pip: exp 2999 lights the first two.
    for (int j = 0; j < cExpPips; ++j) mExpPips[j]->setSprite(j < exp / cExpPerPip ? EXP_ON : EXP_OFF);
}

void UICharaSelect::setCharaName(RumbletID id) {
    mName->setText(RumbletManager::GetCharaName(id));
    // The width is measured after setText, so the plate fits the new name.
    if (mName->mChild) mName->mChild->setWidth(GetNameWidth(mName->getTextWidth()));
}

float UICharaSelect::GetNameWidth(float textWidth) {
    return textWidth < cLongNameWidth ? cBaseWidthInShortName : cBaseWidthInLongName;
}

float UICharaSelect::GetNameWidthS(float textWidth) {
    if (textWidth < cLongNameWidth) return cBaseWidthInShortName;
    return textWidth < cSuperLongNameWidth ? cBaseWidthInLongName : cBaseWidthInSuperLongName;
}

// Looks the slot up by id, since a tapped card hands over only its id; if two slots hold the same
// id, the later one wins. An id that no member holds changes nothing, and the panel stays open.
void UICharaSelect::selectChara(RumbletID id) {
    int slot = -1;
    for (int s = 0; s < cMemberSlots; ++s) {
        if (mSequenceData->hasMember(s) && mSequenceData->getMemberID(s) == id) slot = s;
    }
    if (slot < 0) return;
    mRoll = static_cast<float>(slot);
    adjustRumbletRoll(mRoll, static_cast<int>(mMemberCharas.size()) - 1, id);
    mIsActive = false;
    mSequenceData->setLastSelected(slot);
    RumbletManager* manager = mRumbletManager.get();
    Rumblet* changed = manager ? manager->changeRumblet(mSequenceData->getMember(slot), mSequenceData->getDecorID(slot))
                               : nullptr;
    // The hub still holds the ball just destroyed.
    if (changed && mWorld) mWorld->rebindPip(changed);
    hideAfterClosing();
    if (World* world = mWorld.get()) world->playSE(SoundEffect::Select);
    engine::Log::info("[UICharaSelect] chose " + std::string(enumName(id)) + engine::format(" in slot {0}", slot));
}

void UICharaSelect::close() {
    mIsActive = false;
    hideAfterClosing();
    engine::Log::info("[UICharaSelect] closed");
}

// The root stays active while its opening animation runs backwards, so cCloseDelay must leave that
// animation time to finish.
void UICharaSelect::hideAfterClosing() {
    mRoot->playReverse(cOpenController);
    mPendingHide = startSequence(GameUtility::deactivateAfter(*this, *mRoot->getObject(), cCloseDelay), "hide");
    if (World* world = mWorld.get()) {
        if (UIManager2D* hud = world->getUI2D()) hud->switchButtonsToThree();
    }
}

}  // namespace tw
