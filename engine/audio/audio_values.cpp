/*
 * Screens volumes and pitches before they are used; the result tells the caller whether to go on
 * with the value.
 */
#include "engine/audio/audio_values.h"

#include "engine/base/log.h"

#include <cmath>
#include <string>

namespace engine {

bool acceptVolume(std::string_view owner, float& volume) {
    // Tested first because NaN and +infinity would both pass the negative check below.
    if (!std::isfinite(volume)) {
        Log::warning(std::string(owner) + " volume is not a finite number; ignored");
        return false;
    }
    if (volume < 0.0f) {
        Log::warning(std::string(owner) + " volume is negative; set to 0");
        // Written back through the reference, so the caller goes on with 0.
        volume = 0.0f;
    }
    return true;
}

bool acceptPitch(std::string_view owner, float pitch) {
    if (std::isfinite(pitch)) return true;
    Log::warning(std::string(owner) + " pitch is not a finite number; ignored");
    return false;
}

}  // namespace engine
