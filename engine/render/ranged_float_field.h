#pragma once

#include "engine/render/ranged_float.h"
#include "engine/scene/field_value.h"

namespace engine {

// Found by argument-dependent lookup from the field registrar; more
// specialised than the general readValue, so it wins for these fields.
template <class Bounds>
bool readValue(DataValue j, RangedFloat<Bounds>& out, FieldContext&, std::string& error) {
    float parsed = 0.0f;
    if (!detail::readFloat(j, parsed, error)) return false;
    if (!RangedFloat<Bounds>::admits(parsed)) {
        error = "must be " + RangedFloat<Bounds>::rangeText() + format(", not {0}", parsed);
        return false;
    }
    out.value = parsed;
    return true;
}

}  // namespace engine
