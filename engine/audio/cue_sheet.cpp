/*
 * Decides whether a sheet holds a cue; an empty name never matches, even without a list.
 */
#include "engine/audio/cue_sheet.h"

#include <algorithm>

namespace engine {

bool CueSheet::holds(std::string_view cue) const {
    if (cue.empty()) return false;
    return cueNames.empty() || std::find(cueNames.begin(), cueNames.end(), cue) != cueNames.end();
}

}  // namespace engine
