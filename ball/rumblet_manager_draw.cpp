/*
 * Draws the character a player is given and picks a present template. The draw sorts ids into
 * owned and not owned, makes a limited number of random picks, falls back to a scan in id order,
 * and last puts a family's unowned head in place of the member it found. It only reads the
 * player's slots.
 */
#include "ball/rumblet_manager.h"

#include "core/game_utility_math.h"
#include "engine/base/random.h"

#include <vector>

namespace tw {
namespace {

constexpr std::size_t cFewOwned = 9;       // up to this many owned: always a new character
constexpr std::size_t cFewNotOwned = 25;   // up to this many left: a new one a quarter of the time
constexpr int cNewCharacterPercent = 25;

const CharaRecord* ownedRecord(const ScoreData::OwnedSlots& owned, RumbletID id) {
    const int index = static_cast<int>(id);
    if (index < 0 || index >= static_cast<int>(owned.size())) return nullptr;
    const auto& slot = owned[static_cast<std::size_t>(index)];
    return slot ? &*slot : nullptr;
}

}  // namespace

// id must be a real character, since it indexes drawExcluded unchecked.
bool RumbletManager::isExcludedOrMaxed(RumbletID id, const ScoreData::OwnedSlots& owned) const {
    if (drawExcluded[static_cast<std::size_t>(id)]) return true;
    const CharaRecord* record = ownedRecord(owned, id);
    return record && record->isMaxed();
}

RumbletID RumbletManager::drawRandomRumblet(const ScoreData::OwnedSlots& owned) const {
    std::vector<RumbletID> ownedIds;
    std::vector<RumbletID> notOwnedIds;
    for (int i = 0; i < cRumbletMax; ++i) {
        const auto id = static_cast<RumbletID>(i);
        (ownedRecord(owned, id) ? ownedIds : notOwnedIds).push_back(id);
    }

    RumbletID candidate = RumbletID::Invalid;
    for (int attempt = 0; attempt < cDrawAttempts && candidate == RumbletID::Invalid; ++attempt) {
        // The chance is rolled only while 1 to 25 characters are not owned. With 40 not owned and
        // 12 owned, newOne is false and the pick runs over every id, owned ones included.
        const bool fewLeft = !notOwnedIds.empty() && notOwnedIds.size() <= cFewNotOwned &&
                             GameUtility::chance(cNewCharacterPercent);
        const bool newOne = (fewLeft || ownedIds.size() <= cFewOwned) && !notOwnedIds.empty();
        const RumbletID drawn =
            newOne ? notOwnedIds[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(notOwnedIds.size())))]
                   : static_cast<RumbletID>(engine::Random::range(0, cRumbletMax));
        if (!isExcludedOrMaxed(drawn, owned)) candidate = drawn;
    }
    // Does its work only when all the random picks were refused. The lowest id allowed wins, so
    // Invalid comes out only when every character is excluded or maxed.
    for (int i = 0; i < cRumbletMax && candidate == RumbletID::Invalid; ++i) {
        if (!isExcludedOrMaxed(static_cast<RumbletID>(i), owned)) candidate = static_cast<RumbletID>(i);
    }
    if (candidate == RumbletID::Invalid) return RumbletID::Invalid;

    // A family's other members come only once its head is owned.
    const RumbletID head = GetPatriarchByFamily(GetFamily(candidate));
    // A candidate that is itself the unowned head comes back unchanged through the last line.
    if (head == RumbletID::Invalid || ownedRecord(owned, head)) return candidate;
    return head;
}

const engine::Template* RumbletManager::getRandomPresent() const {
    return PresentBox[static_cast<std::size_t>(engine::Random::range(0, cPresentMax))];
}

}  // namespace tw
