/*
 * Turns a source's offset from the listener into a pan and a gain, keeping the struct's defaults
 * when the source is too near for either.
 */
#include "engine/audio/spatial_sound.h"

#include <algorithm>
#include <cmath>

namespace engine {

SpatialHearing hearAt(const AudioListener& listener, Vector3 source, float minDistance, float maxDistance) {
    const Vector3 offset = source - listener.position;
    const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
    SpatialHearing heard;
    if (distance > 1e-6f) {
        const float side = (offset.x * listener.right.x + offset.y * listener.right.y + offset.z * listener.right.z);
        heard.pan = std::clamp(side / distance, -1.0f, 1.0f);
    }
    if (distance > minDistance) {
        // The floor avoids dividing by zero. With 1 and 50, distance 25.5 gives 1 - 24.5 / 49 =
        // 0.5.
        const float span = std::max(maxDistance - minDistance, 1e-6f);
        heard.gain = std::clamp(1.0f - (distance - minDistance) / span, 0.0f, 1.0f);
    }
    return heard;
}

}  // namespace engine
