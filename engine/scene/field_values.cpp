/*
 * Owns a JSON value on the heap, an empty object by default. Copying duplicates the whole value,
 * while moving only hands over the pointer.
 */
#include "engine/scene/field_values.h"

#include <nlohmann/json.hpp>

namespace engine {

FieldValues::FieldValues() : mValues(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}

FieldValues::FieldValues(const nlohmann::json& values) : mValues(std::make_unique<nlohmann::json>(values)) {}

FieldValues::FieldValues(const FieldValues& other) : FieldValues(*other) {}

FieldValues::FieldValues(FieldValues&& other) noexcept = default;

FieldValues& FieldValues::operator=(const FieldValues& other) {
    if (this == &other) return *this;
    // A moved-from target has no allocation left to assign into, so it gets a new one.
    if (mValues) {
        *mValues = *other;
    } else {
        mValues = std::make_unique<nlohmann::json>(*other);
    }
    return *this;
}

FieldValues& FieldValues::operator=(FieldValues&& other) noexcept = default;

FieldValues::~FieldValues() = default;

}  // namespace engine
