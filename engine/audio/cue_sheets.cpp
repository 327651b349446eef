/*
 * Keeps the loaded sheets in add order and looks them up by a linear search. A successful add or
 * remove changes the list first, then records the call, then runs the owner's callback, so
 * recorder listeners hear of it before the callback does. Refused calls only log a warning.
 */
#include "engine/audio/cue_sheets.h"

#include "engine/base/log.h"

#include <algorithm>

namespace engine {

CueSheets::CueSheets(AudioRecorder& recorder, std::function<void(const CueSheet&)> onAdded,
                     std::function<void(const std::string&)> onRemoved)
    : mRecorder(recorder), mOnAdded(std::move(onAdded)), mOnRemoved(std::move(onRemoved)) {}

bool CueSheets::add(std::string name, std::string acbFile, std::string awbFile, std::vector<std::string> cueNames) {
    if (name.empty()) {
        Log::warning("[CueSheets] a cue sheet needs a name; not added");
        return false;
    }
    if (find(name)) {
        Log::warning("[CueSheets] cue sheet '" + name + "' is already loaded; kept as it is");
        return false;
    }
    // Built from copies here, because the next line moves the strings into the sheet.
    AudioRecord entry{.call = AudioCall::AddCueSheet, .name = name, .acbFile = acbFile, .awbFile = awbFile};
    mSheets.push_back({std::move(name), std::move(acbFile), std::move(awbFile), std::move(cueNames)});
    mRecorder.record(std::move(entry));
    if (mOnAdded) mOnAdded(mSheets.back());
    return true;
}

bool CueSheets::remove(std::string_view name) {
    auto found = std::find_if(mSheets.begin(), mSheets.end(), [&](const CueSheet& s) { return s.name == name; });
    if (found == mSheets.end()) {
        Log::warning("[CueSheets] no cue sheet '" + std::string(name) + "' to remove");
        return false;
    }
    // Taken out before the erase, since the record and the callback still need it; the name
    // argument may view this very string and is not read again.
    std::string removed = std::move(found->name);
    mSheets.erase(found);
    mRecorder.record({.call = AudioCall::RemoveCueSheet, .name = removed});
    if (mOnRemoved) mOnRemoved(removed);
    return true;
}

const CueSheet* CueSheets::find(std::string_view name) const {
    auto found = std::find_if(mSheets.begin(), mSheets.end(), [&](const CueSheet& s) { return s.name == name; });
    return found == mSheets.end() ? nullptr : &*found;
}

// A sheet without a list matches any non-empty cue, so it hides the sheets added after it.
const CueSheet* CueSheets::findHolding(std::string_view cue) const {
    auto found = std::find_if(mSheets.begin(), mSheets.end(), [&](const CueSheet& s) { return s.holds(cue); });
    return found == mSheets.end() ? nullptr : &*found;
}

}  // namespace engine
