#pragma once

#include "engine/audio/audio_record.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The headless back end of the audio kit: keeps every call in order and tells
// listeners (the runner's "sounds" lines) as each one happens.
class AudioRecorder {
public:
    using Listener = std::function<void(const AudioRecord&)>;

    void record(AudioRecord entry);
    const std::vector<AudioRecord>& records() const { return mRecords; }
    std::vector<std::string> lines() const;
    void clear() { mRecords.clear(); }

    // Returns an id for removeListener.
    int addListener(Listener listener);
    void removeListener(int id);
    void removeAllListeners() { mListeners.clear(); }

private:
    std::vector<AudioRecord> mRecords;
    std::vector<std::pair<int, Listener>> mListeners;
    int mNextListenerId = 1;
};

}  // namespace engine
