#pragma once

#include "engine/base/math_types.h"
#include "engine/scene/field_context.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace engine {

// Rect values as scene data writes them. Each is read by its own readValue,
// found by argument-dependent lookup from the field registrar.

// A rect's size: negative in either axis is refused at load.
struct RectSize {
    Vector2 value{100.0f, 100.0f};
};

// An edge offset given in data. It is turned into anchored position and size
// once the whole rect is known (the conversion needs the pivot), then cleared.
struct RectOffset {
    std::optional<Vector2> value;
};

bool readValue(const nlohmann::json& j, RectSize& out, FieldContext& context, std::string& error);
bool readValue(const nlohmann::json& j, RectOffset& out, FieldContext& context, std::string& error);

}  // namespace engine
