/*
 * Runs the drinks of the party window: the buttons show the stock, and a character dropped on one
 * drinks it. drinkCount and drinkButton turn a kind into its stock and its widget, so the loops
 * over DrinkRules::cOrder treat the kinds alike. drinkUnder finds the drink below a drop, and
 * seq_GiveDrink applies it, takes it from the stock and shows the result until a press.
 */
#include "home/home_stage.h"

#include "ball/chara_record.h"
#include "ball/rumblet_manager.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/sequence/wait.h"
#include "home/drink_rules.h"
#include "home/party_drop.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"
#include "ui/ui_button_ex.h"

#include <string>

namespace tw {

namespace {

constexpr int cDrinkHintText = 13011;
constexpr int cMessageLayout = 2;

}  // namespace

std::int32_t HomeStage::drinkCount(DrinkKind kind) const {
    if (!mSequenceData) return 0;
    switch (kind) {
        case DrinkKind::Power: return mSequenceData->getPowerDrink();
        case DrinkKind::Skill: return mSequenceData->getSkillDrink();
        case DrinkKind::SkillDown: return mSequenceData->getSkillDownDrink();
    }
    return 0;
}

UIButtonEX* HomeStage::drinkButton(DrinkKind kind) const {
    switch (kind) {
        case DrinkKind::Power: return mPowerDrinkButton.get();
        case DrinkKind::Skill: return mSkillDrinkButton.get();
        case DrinkKind::SkillDown: return mSkillDownDrinkButton.get();
    }
    return nullptr;
}

void HomeStage::updateDrinkButtons() {
    if (!mSequenceData) return;
    // Paired with DrinkRules::cOrder by index, so the order here must stay Power, Skill, SkillDown
    // as long as cOrder has it so.
    const std::array<std::int32_t, 3> shown{mSequenceData->getPowerDrink4Display(),
                                            mSequenceData->getSkillDrink4Display(),
                                            mSequenceData->getSkillDownDrink4Display()};
    for (std::size_t i = 0; i < DrinkRules::cOrder.size(); ++i) {
        UIButtonEX* button = drinkButton(DrinkRules::cOrder[i]);
        if (!button) continue;
        // The real count decides whether the button is active, while its label shows the separate
        // display value.
        button->setActive(drinkCount(DrinkRules::cOrder[i]) > 0);
        button->setSubText(DrinkRules::label(shown[i]));
    }
}

std::optional<DrinkKind> HomeStage::drinkUnder(engine::Vector2 held) const {
    for (const DrinkKind kind : DrinkRules::cOrder) {
        const UIButtonEX* button = drinkButton(kind);
        // A drink with no stock cannot be hit. Where two buttons both count as under the point,
        // the earlier one in cOrder wins.
        if (button && drinkCount(kind) >= 1 && PartyDrop::isOn(held, button->getPos())) return kind;
    }
    return std::nullopt;
}

// Without a point no button counts as under the finger, so passing nullopt turns them all white
// again.
void HomeStage::tintDrinkButtons(std::optional<engine::Vector2> held) {
    for (const DrinkKind kind : DrinkRules::cOrder) {
        UIButtonEX* button = drinkButton(kind);
        // The same stock and position test as drinkUnder; keep the two in step, or the tint will
        // promise a drink the drop does not give.
        const bool under = held && drinkCount(kind) >= 1 && button && PartyDrop::isOn(*held, button->getPos());
        if (button) button->setColor(under ? mDrinkHighlightColor : engine::Color::white());
    }
}

bool HomeStage::isDrinkPressed() const {
    for (const DrinkKind kind : DrinkRules::cOrder) {
        const UIButtonEX* button = drinkButton(kind);
        if (button && button->isActive() && button->isPressed()) return true;
    }
    return false;
}

engine::Sequence HomeStage::seq_DrinkHint(engine::Ref<TouchInput> input) {
    co_await seq_WaitMessageTap(UIMessages::getText(cDrinkHintText), input);
}

engine::Sequence HomeStage::seq_WaitMessageTap(std::string text, engine::Ref<TouchInput> input) {
    co_await seq_ShowHomeMessage(std::move(text), cMessageLayout);
    // An input that has gone ends the wait too, or the message would stay up with nothing left to
    // close it.
    co_await engine::wait::until([input] { return !input || input->isPressed(); });
    hideHomeMessage();
}

engine::Sequence HomeStage::seq_GiveDrink(DrinkKind kind, engine::Ref<TouchInput> input) {
    CharaRecord* record = mSequenceData ? mSequenceData->getOwned(mPartyHeldChara) : nullptr;
    // Refusal comes before apply and the use calls, so a refused drink costs nothing and leaves
    // the record as it was.
    if (!record || DrinkRules::isRefused(kind, *record)) {
        playSound(SoundEffect::Beep);
        engine::Log::info("[HomeStage] drink refused");
        tintDrinkButtons(std::nullopt);
        co_return;
    }
    // Changes the owned record in place. The level that comes back is what the log and the message
    // show.
    const int level = DrinkRules::apply(kind, *record);
    switch (kind) {
        case DrinkKind::Power: mSequenceData->usePowerDrink(); break;
        case DrinkKind::Skill: mSequenceData->useSkillDrink(); break;
        case DrinkKind::SkillDown: mSequenceData->useSkillDownDrink(); break;
    }
    const RumbletID chara = record->id;
    // Only a party member has a slot to bring up to date; for others isInMember gives a negative
    // number.
    if (const std::int32_t slot = mSequenceData->isInMember(chara); slot >= 0) mSequenceData->downloadStatus(slot);
    updateDrinkButtons();
    playSound(SoundEffect::Skill);
    const std::string name = RumbletManager::GetCharaName(chara);
    engine::Log::info("[HomeStage] drink given: " + name + " to " + std::to_string(level));
    co_await seq_WaitMessageTap(UIMessages::getTextWith(DrinkRules::messageId(kind), name, std::to_string(level)),
                                input);
    // The tint is left on until the message is closed, and the refusal above clears it as well, so
    // neither way out leaves a coloured button.
    tintDrinkButtons(std::nullopt);
}

}  // namespace tw
