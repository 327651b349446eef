/*
 * Looks up size-dependent radii and keeps a record's values within range. Both radius functions go
 * through one checked index, so a bad size cannot read past the table.
 */
#include "ball/chara_record.h"

#include "engine/base/log.h"

#include <algorithm>
#include <string>

namespace tw {
namespace {

std::size_t radiusIndex(BallSize size) {
    const int value = static_cast<int>(size);
    if (value < 0 || value >= static_cast<int>(CharaRecord::radiusBySize.size())) {
        engine::Log::warning("[CharaRecord] ball size " + std::to_string(value) + " has no radius; using Small");
        return 0;
    }
    return static_cast<std::size_t>(value);
}

template <class T>
bool clampField(T& field, int low, int high) {
    const int value = static_cast<int>(field);
    const int clamped = std::clamp(value, low, high);
    field = static_cast<T>(clamped);
    return clamped != value;
}

}  // namespace

float CharaRecord::getRadius(BallSize size) { return radiusBySize[radiusIndex(size)]; }

// Small gives 1 and Big gives 0.5 / 0.9, about 0.56.
float CharaRecord::getInnerScale(BallSize size) { return radiusBySize[0] / radiusBySize[radiusIndex(size)]; }

// exp is not considered, only the three growth values.
bool CharaRecord::isMaxed() const {
    return power >= cPowerMax && level >= cLevelMax && skillLevel >= cSkillLevelMax;
}

bool CharaRecord::clampToRanges() {
    bool changed = clampField(power, 1, cPowerMax);
    // The non-short-circuit |= matters: with || the remaining fields would go unclamped after the
    // first change.
    changed |= clampField(level, 1, cLevelMax);
    changed |= clampField(skillLevel, 1, cSkillLevelMax);
    // The top is 9999, since exp counts within a level and cExpMax itself is out of range.
    changed |= clampField(exp, 0, cExpMax - 1);
    changed |= clampField(size, 0, static_cast<int>(BallSize::Big));
    changed |= clampField(angle, 0, static_cast<int>(ShotAngle::High));
    return changed;
}

}  // namespace tw
