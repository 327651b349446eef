/*
 * Parses curves and prefixed references. Each result is assigned only once its whole input has
 * passed, so a refusal leaves the caller's value alone.
 */
#include "engine/scene/field_value.h"

namespace engine::detail {

bool readCurve(DataValue j, KeyedCurve& out, std::string& error) {
    if (!j.isArray()) return fail(error, "expected an array of curve keys");
    std::vector<CurveKey> keys;
    for (DataValue key : j.elements()) {
        if (!key.isObject()) return fail(error, "expected a curve key {time, value, inTangent, outTangent}");
        CurveKey parsed;
        for (const auto [name, value] : key.members()) {
            // A repeated name writes the same slot again, so the last one wins.
            float* slot = name == "time"         ? &parsed.time
                          : name == "value"      ? &parsed.value
                          : name == "inTangent"  ? &parsed.inTangent
                          : name == "outTangent" ? &parsed.outTangent
                                                 : nullptr;
            if (!slot) return fail(error, "unknown curve key field '" + std::string(name) + "'");
            if (!readFloat(value, *slot, error)) return false;
        }
        // Tangents may be left out and keep CurveKey's defaults.
        if (!key.contains("time") || !key.contains("value")) return fail(error, "a curve key needs time and value");
        keys.push_back(parsed);
    }
    // Keys are handed over in file order, and an empty array is accepted.
    out = KeyedCurve(std::move(keys));
    return true;
}

bool readReference(DataValue j, std::string_view prefix, std::string& target, std::string& error) {
    if (!j.isString()) return fail(error, "expected \"" + std::string(prefix) + "...\"");
    const std::string_view text = j.asString();
    // A bare prefix is refused too, so target is never set empty: "template:Crate" yields "Crate",
    // "template:" fails.
    if (!text.starts_with(prefix) || text.size() == prefix.size()) {
        return fail(error, "expected \"" + std::string(prefix) + "...\"");
    }
    target = text.substr(prefix.size());
    return true;
}

}  // namespace engine::detail
