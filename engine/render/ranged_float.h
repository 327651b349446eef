#pragma once

#include "engine/base/format.h"

#include <limits>
#include <string>

namespace engine {

inline constexpr float cNoUpperBound = std::numeric_limits<float>::max();

// A float that scene data must give within [Bounds::cMin, Bounds::cMax]; a
// value outside is a load error naming the object. Code sets it through its
// component's setter, which applies the same bounds. The bounds come as a type
// because clang 14 takes no float template arguments.
template <class Bounds>
struct RangedFloat {
    static constexpr float cMin = Bounds::cMin;
    static constexpr float cMax = Bounds::cMax;

    float value = cMin;

    constexpr operator float() const { return value; }
    static constexpr bool admits(float v) { return v >= cMin && v <= cMax; }  // false for NaN
    static std::string rangeText() {
        if (cMax == cNoUpperBound) return format("at least {0}", cMin);
        return format("within {0}..{1}", cMin, cMax);
    }
};

}  // namespace engine
