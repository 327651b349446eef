/*
 * Reads rect values from scene data through the Vector2 reader and returns false when that fails.
 * Sizes and offsets go through a local, so a refused value leaves the old one in place.
 */
#include "engine/ui/rect_fields.h"

#include "engine/scene/field_value.h"

namespace engine {

bool readValue(DataValue j, RectSize& out, FieldContext& context, std::string& error) {
    Vector2 size{0.0f};
    if (!readValue<Vector2>(j, size, context, error)) return false;
    if (size.x < 0.0f || size.y < 0.0f) {
        error = "negative size; inset a stretched rect with mOffsetMin and mOffsetMax";
        return false;
    }
    out.value = size;
    return true;
}

bool readValue(DataValue j, RectPosition& out, FieldContext& context, std::string& error) {
    return readValue<Vector2>(j, out.anchored, context, error);
}

bool readValue(DataValue j, RectOffset& out, FieldContext& context, std::string& error) {
    Vector2 offset{0.0f};
    if (!readValue<Vector2>(j, offset, context, error)) return false;
    // Filling the optional marks the edge as given in data, even when the offset is zero.
    out.value = offset;
    return true;
}

}  // namespace engine
