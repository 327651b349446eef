/*
 * Repairs out-of-range values in a loaded record and counts the repairs.
 */
#include "stage/score_data.h"

namespace tw {
namespace {

template <class Slots>
int clampRecords(Slots* slots) {
    int changed = 0;
    if (!slots) return changed;
    for (std::optional<CharaRecord>& slot : *slots) {
        // A record counts once, however many of its fields were clamped.
        if (slot && slot->clampToRanges()) ++changed;
    }
    return changed;
}

}  // namespace

int ScoreData::clampLoadedValues() {
    int changed = clampRecords(mMembers.get()) + clampRecords(mOwned.get());
    const int language = static_cast<int>(mLanguage);
    // Compared as integers, since a loaded number may match no enumerator.
    if (language < static_cast<int>(GameLanguage::JP) || language > static_cast<int>(GameLanguage::SP)) {
        mLanguage = GameLanguage::EN;
        ++changed;
    }
    return changed;
}

}  // namespace tw
