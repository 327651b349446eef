// Members and owned characters of the progress store.
#include "stage/sequence_data.h"

#include "ball/rumblet_manager.h"
#include "online/debug_engine.h"

#include <algorithm>
#include <string>

namespace tw {
namespace {

bool isOwnedSlot(RumbletID id) {
    const int value = static_cast<int>(id);
    return value >= 0 && value < SequenceData::cMaxOwned;
}

}  // namespace

CharaRecord* SequenceData::addNewMember(RumbletID id) {
    if (!DebugEngine::WARNING(isOwnedSlot(id), "[SequenceData] addNewMember: no character " +
                                                   std::to_string(static_cast<int>(id)))) {
        return nullptr;
    }
    std::optional<CharaRecord>& owned = (*mOwned)[static_cast<std::size_t>(id)];
    if (!owned) {
        owned = RumbletManager::GetData(id);
        joinFirstFreeSlot(*owned);
    }
    addBingoScore(BingoType::GotBuddy);
    (*mAchieveScore)[cOwnedCountAchievement] = countOwned();
    return &*owned;
}

// Members hold their own copy; with five members (or before a game is set
// up) the character is owned but not a member.
void SequenceData::joinFirstFreeSlot(const CharaRecord& owned) {
    if (!mMembers) return;
    const auto free = std::find_if(mMembers->begin(), mMembers->end(), [](const auto& slot) { return !slot; });
    if (free != mMembers->end()) *free = owned;
}

bool SequenceData::isOwned(RumbletID id) const {
    return isOwnedSlot(id) && (*mOwned)[static_cast<std::size_t>(id)].has_value();
}

std::int32_t SequenceData::countOwned() const {
    return static_cast<std::int32_t>(
        std::count_if(mOwned->begin(), mOwned->end(), [](const auto& slot) { return slot.has_value(); }));
}

}  // namespace tw
