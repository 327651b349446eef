#include "engine/scene/field_values.h"

#include <nlohmann/json.hpp>

namespace engine {

FieldValues::FieldValues() : mValues(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}

FieldValues::FieldValues(const nlohmann::json& values) : mValues(std::make_unique<nlohmann::json>(values)) {}

FieldValues::FieldValues(const FieldValues& other) : FieldValues(*other) {}

FieldValues& FieldValues::operator=(const FieldValues& other) {
    *mValues = *other;
    return *this;
}

FieldValues::~FieldValues() = default;

}  // namespace engine
