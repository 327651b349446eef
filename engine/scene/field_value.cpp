#include "engine/scene/field_value.h"

namespace engine::detail {

bool readCurve(const nlohmann::json& j, KeyedCurve& out, std::string& error) {
    if (!j.is_array()) return fail(error, "expected an array of curve keys");
    std::vector<CurveKey> keys;
    for (const nlohmann::json& key : j) {
        if (!key.is_object()) return fail(error, "expected a curve key {time, value, inTangent, outTangent}");
        CurveKey parsed;
        for (const auto& [name, value] : key.items()) {
            float* slot = name == "time"         ? &parsed.time
                          : name == "value"      ? &parsed.value
                          : name == "inTangent"  ? &parsed.inTangent
                          : name == "outTangent" ? &parsed.outTangent
                                                 : nullptr;
            if (!slot) return fail(error, "unknown curve key field '" + name + "'");
            if (!readFloat(value, *slot, error)) return false;
        }
        if (!key.contains("time") || !key.contains("value")) return fail(error, "a curve key needs time and value");
        keys.push_back(parsed);
    }
    out = KeyedCurve(std::move(keys));
    return true;
}

bool readReference(const nlohmann::json& j, std::string_view prefix, std::string& target, std::string& error) {
    if (!j.is_string()) return fail(error, "expected \"" + std::string(prefix) + "...\"");
    const std::string& text = j.get_ref<const std::string&>();
    if (text.rfind(prefix, 0) != 0 || text.size() == prefix.size()) {
        return fail(error, "expected \"" + std::string(prefix) + "...\"");
    }
    target = text.substr(prefix.size());
    return true;
}

}  // namespace engine::detail
