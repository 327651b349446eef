#pragma once

#include "engine/audio/audio_recorder.h"
#include "engine/audio/cue_sheet.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The registry of loaded cue sheets, by name, in the order they were added.
class CueSheets {
public:
    // onAdded runs after a sheet joins the registry, so its bank can load;
    // onRemoved after one leaves it, so its playbacks can end.
    CueSheets(AudioRecorder& recorder, std::function<void(const CueSheet&)> onAdded,
              std::function<void(const std::string&)> onRemoved);
    CueSheets(const CueSheets&) = delete;
    CueSheets& operator=(const CueSheets&) = delete;

    // Re-adding a registered name is refused with a warning and keeps the
    // loaded sheet as it is: replacing a bank under playing cues would change
    // what they play. Remove it first to reload.
    bool add(std::string name, std::string acbFile, std::string awbFile, std::vector<std::string> cueNames = {});
    bool remove(std::string_view name);

    const CueSheet* find(std::string_view name) const;
    // The first sheet, in add order, that holds the cue.
    const CueSheet* findHolding(std::string_view cue) const;
    const std::vector<CueSheet>& sheets() const { return mSheets; }

    // Forgets every sheet without recording or notifying (kit reset).
    void clear() { mSheets.clear(); }

private:
    AudioRecorder& mRecorder;
    std::function<void(const CueSheet&)> mOnAdded;
    std::function<void(const std::string&)> mOnRemoved;
    std::vector<CueSheet> mSheets;
};

}  // namespace engine
