// Stamina, event stamina and its recovery clock.
#include "stage/sequence_data.h"

#include "core/game_utility_text.h"
#include "stage/event_stamina_timer.h"
#include "stage/stamina_stack.h"

namespace tw {

// Count and fruit array go to StaminaStack together, as isStuffed relies on the two agreeing.
void SequenceData::addStamina(FruitKind kind) { StaminaStack::add(mStamina, mStaminaFruits, kind); }

void SequenceData::useStamina() { StaminaStack::use(mStamina, mStaminaFruits); }

void SequenceData::useAllStamina() { StaminaStack::useAll(mStamina, mStaminaFruits); }

// Stops at the automatic limit; a count already above it stays unchanged.
void SequenceData::addEventStamina() {
    if (mEventStamina < cEventStaminaAutoMax) ++mEventStamina;
}

void SequenceData::useEventStamina() {
    EventStaminaTimer::use(mEventStamina, mEventStaminaTime, GameUtility::getNowSeconds());
}

void SequenceData::checkStaminaHeal() {
    EventStaminaTimer::heal(mEventStamina, mEventStaminaTime, GameUtility::getNowSeconds());
}

// Reads the clock without healing, so neither count nor time changes; checkStaminaHeal is the call
// for that.
float SequenceData::getEventStaminaRemainTime() const {
    return EventStaminaTimer::remainTime(mEventStaminaTime, GameUtility::getNowSeconds());
}

// Restarts the wait from now; the stamina count stays.
void SequenceData::resetEventStaminaTimer() { mEventStaminaTime = GameUtility::getNowSeconds(); }

}  // namespace tw
