/*
 * Reads a JsonValue by asking its variant for the wanted kind and falling back when it holds
 * another. Accessors returning references give either the stored member, valid while the document
 * is unchanged, or a shared static empty one. That is why lookups can be chained: a missing step
 * yields the none value, which answers the next lookup with none again.
 */
#include "engine/net/json_value.h"

namespace engine {

namespace {

const JsonValue& noneValue() {
    static const JsonValue none;
    return none;
}

}  // namespace

bool JsonValue::asBool(bool fallback) const {
    const bool* value = std::get_if<bool>(&mValue);
    return value ? *value : fallback;
}

// Does not convert: 3.0 was read as a Double, so it gives the fallback.
std::int64_t JsonValue::asInt(std::int64_t fallback) const {
    const std::int64_t* value = std::get_if<std::int64_t>(&mValue);
    return value ? *value : fallback;
}

double JsonValue::asDouble(double fallback) const {
    if (const double* value = std::get_if<double>(&mValue)) return *value;
    // Above 2^53 the nearest double may differ from the integer.
    if (const std::int64_t* value = std::get_if<std::int64_t>(&mValue)) return double(*value);
    return fallback;
}

const std::string& JsonValue::asText() const {
    static const std::string empty;
    const std::string* value = std::get_if<std::string>(&mValue);
    return value ? *value : empty;
}

const JsonValue::List& JsonValue::asList() const {
    static const List empty;
    const List* value = std::get_if<List>(&mValue);
    return value ? *value : empty;
}

const JsonValue::Map& JsonValue::asMap() const {
    static const Map empty;
    const Map* value = std::get_if<Map>(&mValue);
    return value ? *value : empty;
}

// The map's transparent comparison finds the key without building a std::string.
const JsonValue& JsonValue::operator[](std::string_view key) const {
    const Map& map = asMap();
    const auto found = map.find(key);
    return found != map.end() ? found->second : noneValue();
}

const JsonValue& JsonValue::operator[](std::size_t index) const {
    const List& list = asList();
    return index < list.size() ? list[index] : noneValue();
}

std::size_t JsonValue::size() const {
    if (const List* list = std::get_if<List>(&mValue)) return list->size();
    if (const Map* map = std::get_if<Map>(&mValue)) return map->size();
    return 0;
}

}  // namespace engine
