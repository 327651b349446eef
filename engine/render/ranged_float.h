#pragma once

#include "engine/base/format.h"
#include "engine/scene/field_value.h"

#include <limits>
#include <string>

namespace engine {

// A float that scene data must give within [Min, Max]; a value outside is a
// load error naming the object. Code sets it through its component's setter,
// which applies the same bounds.
template <float Min, float Max = std::numeric_limits<float>::max()>
struct RangedFloat {
    static constexpr float cMin = Min;
    static constexpr float cMax = Max;

    float value = Min;

    constexpr operator float() const { return value; }
    static constexpr bool admits(float v) { return v >= Min && v <= Max; }  // false for NaN
    static std::string rangeText() {
        if (Max == std::numeric_limits<float>::max()) return format("at least {0}", Min);
        return format("within {0}..{1}", Min, Max);
    }
};

// Found by argument-dependent lookup from the field registrar; more
// specialised than the general readValue, so it wins for these fields.
template <float Min, float Max>
bool readValue(const nlohmann::json& j, RangedFloat<Min, Max>& out, FieldContext&, std::string& error) {
    float parsed = 0.0f;
    if (!detail::readFloat(j, parsed, error)) return false;
    if (!RangedFloat<Min, Max>::admits(parsed)) {
        error = "must be " + RangedFloat<Min, Max>::rangeText() + format(", not {0}", parsed);
        return false;
    }
    out.value = parsed;
    return true;
}

}  // namespace engine
