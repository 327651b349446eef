// Currencies, consumables and event items of the progress store.
#include "stage/sequence_data.h"

#include "engine/base/log.h"
#include "stage/currency_caps.h"

#include <algorithm>
#include <string>

namespace tw {
namespace {

using C = CurrencyCaps;

// Row of the achievement scores. adjustGameScore counts its reward under the same number, so the
// two constants must stay equal.
constexpr int cAchieveMoney = 3;

// Guards the indexed accesses to mEventItems: past it the index is 0 or 1, so the casts to size_t
// never see a negative number. The operation only names the caller in the log.
bool isEventItemIndex(int index, const char* operation) {
    if (index == 0 || index == 1) return true;
    engine::Log::warning(std::string("[SequenceData] ") + operation + ": no event item " + std::to_string(index));
    return false;
}

}  // namespace

// The achievement counts the whole amount, also what the cap cut off.
void SequenceData::gainMoney(std::int32_t amount) {
    // With 10 left below the cap and an amount of 25, the money rises by 10 and the achievement
    // below by 25.
    mMoney = C::gain(mMoney, amount, C::cMaxMoney);
    addAchieveScore(cAchieveMoney, amount);
}

std::int32_t SequenceData::getMoney4Display() const { return C::forDisplay(mMoney, C::cMoneyDisplayMax); }

void SequenceData::gainMoondust(std::int32_t amount) { mMoondust = C::gain(mMoondust, amount, C::cMaxMoondust); }

// A second stock beside mMoondust, held to the same cap on its own; a full one does not stop the
// other.
void SequenceData::gainMoondustSP(std::int32_t amount) {
    mMoondustSP = C::gain(mMoondustSP, amount, C::cMaxMoondust);
}

void SequenceData::useMoondust(std::int32_t amount) { C::useMoondust(mMoondust, mMoondustSP, amount); }

std::int32_t SequenceData::getMoondust4Display() const {
    return C::forDisplay(getMoondust(), C::cMoondustDisplayMax);
}

// Counted even when the stock is already full.
void SequenceData::gainStardrop() {
    addBingoScore(BingoType::GotStardrop);
    mStardrop = C::gain(mStardrop, 1, C::cMaxDrink);
}

void SequenceData::gainPowerDrink() { mPowerDrink = C::gain(mPowerDrink, 1, C::cMaxDrink); }

std::int32_t SequenceData::getPowerDrink4Display() const { return C::forDisplay(mPowerDrink, C::cDrinkDisplayMax); }

void SequenceData::gainSkillDrink() { mSkillDrink = C::gain(mSkillDrink, 1, C::cMaxDrink); }

std::int32_t SequenceData::getSkillDrink4Display() const { return C::forDisplay(mSkillDrink, C::cDrinkDisplayMax); }

// Each drink has its own stock and cap check, so a full one does not hold back the other.
void SequenceData::gainPowerAndSkillDrink() {
    gainPowerDrink();
    gainSkillDrink();
}

void SequenceData::gainSkillDownDrink() { mSkillDownDrink = C::gain(mSkillDownDrink, 1, C::cMaxDrink); }

std::int32_t SequenceData::getSkillDownDrink4Display() const {
    return C::forDisplay(mSkillDownDrink, C::cDrinkDisplayMax);
}

void SequenceData::gainRetryBell(std::int32_t count) { mRetryBell = C::gain(mRetryBell, count, C::cMaxDrink); }

std::int32_t SequenceData::getRetryBell4Display() const { return C::forDisplay(mRetryBell, C::cDrinkDisplayMax); }

// Raises item 1 alone; item 0 changes through the indexed methods below. At the cap the call does
// nothing.
void SequenceData::addEventItem() {
    if (mEventItems[1] < C::cMaxEventItem) ++mEventItems[1];
}

void SequenceData::setEventItemDirect(int index, std::int32_t count) {
    if (!isEventItemIndex(index, "setEventItemDirect")) return;
    mEventItems[static_cast<std::size_t>(index)] = std::min(C::cMaxEventItem, count);
}

void SequenceData::useEventItem(int index, std::int32_t count) {
    if (!isEventItemIndex(index, "useEventItem")) return;
    mEventItems[static_cast<std::size_t>(index)] -= count;
}

// An unknown index reads as 0, which a caller cannot tell from an empty stock except by the
// warning.
std::int32_t SequenceData::getEventItemDirect(int index) const {
    if (!isEventItemIndex(index, "getEventItemDirect")) return 0;
    return mEventItems[static_cast<std::size_t>(index)];
}

}  // namespace tw
