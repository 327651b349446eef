// Bingo card, achievements and the daily refresh of the progress store.
#include "stage/sequence_data.h"

#include "engine/base/local_clock.h"
#include "online/debug_engine.h"
#include "stage/bingo_card.h"
#include "stage/currency_caps.h"

#include <algorithm>
#include <limits>
#include <string>

namespace tw {
namespace {

// Types come from the card on file, so any value can arrive here.
bool checkIndex(int index, int count, const char* operation, const char* what) {
    // The result is true when the index is in range, so callers use it as a guard and leave before
    // touching the array.
    return DebugEngine::WARNING(index >= 0 && index < count, std::string("[SequenceData] ") + operation + ": " +
                                                                 what + " " + std::to_string(index) +
                                                                 " is out of range");
}

// A negative index would turn into a huge unsigned one here, so checkIndex has to come first.
std::size_t at(int index) { return static_cast<std::size_t>(index); }
int typeIndex(BingoType type) { return static_cast<int>(type); }

// Counters stop at the int32 limit; a wrap would turn a loaded count negative.
void addSaturating(std::int32_t& counter, std::int32_t n) {
    counter = CurrencyCaps::gain(counter, n, std::numeric_limits<std::int32_t>::max());
}

}  // namespace

BingoType SequenceData::getBingoType(int cell) const {
    if (!checkIndex(cell, cBingoCellMax, "getBingoType", "cell")) return BingoType::Invalid;
    // The stored number is cast as it is, so a card from a file can yield a type with no counter;
    // the score methods therefore check the type again.
    return static_cast<BingoType>((*mBingoType)[at(cell)]);
}

bool SequenceData::isBingoAchived(int cell) const {
    return checkIndex(cell, cBingoCellMax, "isBingoAchived", "cell") && (*mBingoList)[at(cell)];
}

bool SequenceData::achieveBingo(int cell) {
    if (!checkIndex(cell, cBingoCellMax, "achieveBingo", "cell")) return false;
    // Read before the flag is set, so only the call that changes the cell returns true and a
    // repeat returns false.
    const bool wasAchieved = (*mBingoList)[at(cell)];
    (*mBingoList)[at(cell)] = true;
    return !wasAchieved;
}

std::int32_t SequenceData::getBingoScore(BingoType type) const {
    if (!checkIndex(typeIndex(type), cMaxBingoScore, "getBingoScore", "type")) return 0;
    return (*mBingoScore)[at(typeIndex(type))];
}

void SequenceData::addBingoScore(BingoType type, std::int32_t n) {
    if (!checkIndex(typeIndex(type), cMaxBingoScore, "addBingoScore", "type")) return;
    addSaturating((*mBingoScore)[at(typeIndex(type))], n);
}

void SequenceData::resetBingoScore(BingoType type) {
    if (!checkIndex(typeIndex(type), cMaxBingoScore, "resetBingoScore", "type")) return;
    (*mBingoScore)[at(typeIndex(type))] = 0;
}

std::int32_t SequenceData::getAchieveScore(int index) const {
    if (!checkIndex(index, cAchieveScoreMax, "getAchieveScore", "index")) return 0;
    return (*mAchieveScore)[at(index)];
}

void SequenceData::addAchieveScore(int index, std::int32_t n) {
    if (!checkIndex(index, cAchieveScoreMax, "addAchieveScore", "index")) return;
    addSaturating((*mAchieveScore)[at(index)], n);
}

std::int32_t SequenceData::getAchieveClass(int index) const {
    if (!checkIndex(index, cAchieveScoreMax, "getAchieveClass", "index")) return 0;
    // The stored class can pass 9, and a stored 10 still reads as 9 here. Only isAchievedAll,
    // which tests the raw value, tells the two apart.
    return std::min((*mAchieveClass)[at(index)], cAchieveClassMax - 1);
}

void SequenceData::addAchieveClass(int index) {
    if (!checkIndex(index, cAchieveScoreMax, "addAchieveClass", "index")) return;
    // Not stopped at cAchieveClassMax; the readers handle larger values.
    addSaturating((*mAchieveClass)[at(index)], 1);
}

bool SequenceData::isAchievedAll(int index) const {
    return checkIndex(index, cAchieveScoreMax, "isAchievedAll", "index") &&
           (*mAchieveClass)[at(index)] >= cAchieveClassMax;
}

void SequenceData::checkNewDay() {
    const std::int32_t today = BingoCard::dateNumber(engine::LocalClock::today());
    // The date number puts the year first, so a plain integer compare orders days across month and
    // year ends. A stored 0 is below any real date, so a new store draws its first card here.
    if (today > mBingoDate) {
        const bool cardFull = std::all_of(mBingoList->begin(), mBingoList->end(), [](bool cell) { return cell; });
        // Needs the old card's flags and the old date, so it runs before both are overwritten; the
        // new level then decides the types drawn.
        mBingoLevel = BingoCard::nextLevel(mBingoLevel, cardFull, mBingoDate, today);
        *mBingoType = BingoCard::drawTypes(mBingoLevel);
        mBingoList->fill(false);
        mBingoScore->fill(0);
        // Makes isBonusMoondustReady true again until five more are counted.
        mMoondustCount = 0;
    }
    // Also runs when the clock has gone back: the card stays, and the earlier date becomes the one
    // later days are compared with.
    mBingoDate = today;
}

}  // namespace tw
