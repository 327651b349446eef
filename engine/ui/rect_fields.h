#pragma once

#include "engine/base/math_types.h"
#include "engine/scene/data_tree.h"
#include "engine/scene/field_context.h"

#include <optional>
#include <string>

namespace engine {

// Rect values as scene data writes them. Each is read by its own readValue,
// found by argument-dependent lookup from the field registrar.

// A rect's size: negative in either axis is refused at load.
struct RectSize {
    Vector2 value{100.0f, 100.0f};
};

// The pivot's offset from its anchors, and the point between the anchors that
// the Transform's x and y were last placed from. While the Transform still
// holds that placement the stored offset is exact; once code moves the
// Transform, the offset reads as the Transform's place less that point, so
// both are one position and a later layout keeps the move. Data gives only
// the offset; the point is the layout's, and a copied rect takes both.
struct RectPosition {
    Vector2 anchored{0.0f};
    std::optional<Vector2> placedFrom;
};

// An edge offset given in data. It is turned into anchored position and size
// once the whole rect is known (the conversion needs the pivot), then cleared.
struct RectOffset {
    std::optional<Vector2> value;
};

bool readValue(DataValue j, RectSize& out, FieldContext& context, std::string& error);
bool readValue(DataValue j, RectPosition& out, FieldContext& context, std::string& error);
bool readValue(DataValue j, RectOffset& out, FieldContext& context, std::string& error);

}  // namespace engine
