#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A parsed JSON document, or none when the text was not JSON. Reads never
// fail: asking for the wrong kind, a missing key or an index past the end
// gives the stated fallback, an empty container or a none value, so a caller
// can walk an untrusted document without checking every step.
class JsonValue {
public:
    enum class Kind { None, Null, Bool, Int, Double, Text, List, Map };
    using List = std::vector<JsonValue>;
    // Sorted by key; a repeated key keeps its last value.
    using Map = std::map<std::string, JsonValue, std::less<>>;

    JsonValue() = default;
    explicit JsonValue(std::nullptr_t) : mValue(nullptr) {}
    explicit JsonValue(bool value) : mValue(value) {}
    explicit JsonValue(std::int64_t value) : mValue(value) {}
    explicit JsonValue(double value) : mValue(value) {}
    explicit JsonValue(std::string value) : mValue(std::move(value)) {}
    explicit JsonValue(List value) : mValue(std::move(value)) {}
    explicit JsonValue(Map value) : mValue(std::move(value)) {}

    Kind kind() const { return Kind(mValue.index()); }
    bool isNone() const { return kind() == Kind::None; }

    bool asBool(bool fallback = false) const;
    std::int64_t asInt(std::int64_t fallback = 0) const;
    // An Int reads as a double too.
    double asDouble(double fallback = 0.0) const;
    // Empty unless Text.
    const std::string& asText() const;
    const List& asList() const;
    const Map& asMap() const;

    // None unless a Map holding the key, or a List long enough.
    const JsonValue& operator[](std::string_view key) const;
    const JsonValue& operator[](std::size_t index) const;

    // Members of a Map or a List; 0 for every other kind.
    std::size_t size() const;

    friend bool operator==(const JsonValue&, const JsonValue&) = default;

private:
    // Alternatives in Kind's order.
    std::variant<std::monostate, std::nullptr_t, bool, std::int64_t, double, std::string, List, Map> mValue;
};

}  // namespace engine
