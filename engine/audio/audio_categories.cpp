/*
 * Keeps one linear volume per category name. An accepted set is stored, then recorded, then passed
 * to the listener, in that order; a refused one does none of these.
 */
#include "engine/audio/audio_categories.h"

#include "engine/audio/audio_values.h"
#include "engine/base/log.h"

namespace engine {

void AudioCategories::setVolume(std::string_view category, float volume) {
    if (category.empty()) {
        Log::warning("[AudioCategories] a category needs a name; volume not set");
        return;
    }
    if (!acceptVolume("[AudioCategories]", volume)) return;
    mVolumes.insert_or_assign(std::string(category), volume);
    mRecorder.record({.call = AudioCall::CategoryVolume, .name = std::string(category), .volume = volume});
    if (mOnChanged) mOnChanged(std::string(category), volume);
}

float AudioCategories::volume(std::string_view category) const {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    auto found = mVolumes.find(category);
    return found == mVolumes.end() ? 1.0f : found->second;
}

}  // namespace engine
