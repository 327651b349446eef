#pragma once

#include "engine/audio/audio_record.h"
#include "engine/base/listener_list.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The headless back end of the audio kit: keeps every call in order and tells
// listeners (the runner's "sounds" lines) as each one happens.
class AudioRecorder {
public:
    using Listener = std::function<void(const AudioRecord&)>;

    AudioRecorder();

    void record(AudioRecord entry);
    const std::vector<AudioRecord>& records() const { return mRecords; }
    std::vector<std::string> lines() const;
    void clear() { mRecords.clear(); }

    // Returns an id for removeListener. A listener may add or remove
    // listeners, or clear the records, while it hears a record.
    int addListener(Listener listener) { return mListeners.add(std::move(listener)); }
    void removeListener(int id) { mListeners.remove(id); }
    void removeAllListeners() { mListeners.clear(); }

private:
    std::vector<AudioRecord> mRecords;
    ListenerList<Listener> mListeners;
};

}  // namespace engine
