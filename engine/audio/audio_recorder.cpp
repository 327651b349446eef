#include "engine/audio/audio_recorder.h"

namespace engine {
namespace {

// Calls a play session makes before the record list first grows.
constexpr std::size_t cRecordRoom = 1024;

}  // namespace

AudioRecorder::AudioRecorder() { mRecords.reserve(cRecordRoom); }

void AudioRecorder::record(AudioRecord entry) {
    mRecords.push_back(entry);  // a listener may clear the records: it hears our own copy
    mListeners.tell(entry);
}

std::vector<std::string> AudioRecorder::lines() const {
    std::vector<std::string> result;
    result.reserve(mRecords.size());
    for (const AudioRecord& entry : mRecords) result.push_back(entry.line());
    return result;
}

}  // namespace engine
