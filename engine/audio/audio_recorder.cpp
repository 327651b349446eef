#include "engine/audio/audio_recorder.h"

namespace engine {

void AudioRecorder::record(AudioRecord entry) {
    mRecords.push_back(std::move(entry));
    // A listener may add or remove listeners, or clear the records; walk copies.
    const AudioRecord recorded = mRecords.back();
    auto listeners = mListeners;
    for (auto& [id, listener] : listeners) listener(recorded);
}

std::vector<std::string> AudioRecorder::lines() const {
    std::vector<std::string> result;
    result.reserve(mRecords.size());
    for (const AudioRecord& entry : mRecords) result.push_back(entry.line());
    return result;
}

int AudioRecorder::addListener(Listener listener) {
    mListeners.emplace_back(mNextListenerId, std::move(listener));
    return mNextListenerId++;
}

void AudioRecorder::removeListener(int id) {
    std::erase_if(mListeners, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
