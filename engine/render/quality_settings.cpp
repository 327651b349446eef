/*
 * Holds the quality level and shadow distance; a bad level is clamped, while a bad distance is
 * refused.
 */
#include "engine/render/quality_settings.h"

#include "engine/base/log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

// A count of 0 still gives one level, and the highest level is the starting one. mLevel reads
// mLevelCount, which must therefore be declared before it.
QualitySettings::QualitySettings(int levelCount) : mLevelCount(std::max(levelCount, 1)), mLevel(mLevelCount - 1) {}

void QualitySettings::setLevel(int index) {
    if (index < 0 || index >= mLevelCount) {
        // With 3 levels, 7 becomes 2 and -1 becomes 0.
        const int clamped = std::clamp(index, 0, mLevelCount - 1);
        Log::warning("[QualitySettings] level " + std::to_string(index) + " is out of range 0.." +
                     std::to_string(mLevelCount - 1) + "; using " + std::to_string(clamped));
        index = clamped;
    }
    mLevel = index;
}

void QualitySettings::setShadowDistance(float distance) {
    // The negated comparison also catches NaN; infinity passes it and needs the second test.
    if (!(distance >= 0.0f) || !std::isfinite(distance)) {
        Log::warning("[QualitySettings] shadow distance must be a number >= 0; kept");
        return;
    }
    mShadowDistance = distance;
}

}  // namespace engine
