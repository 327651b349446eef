#pragma once

#include "engine/base/math_types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class InputEventKind { Down, Move, Up, Cancel, Lost, Back, Text, Axis };

// The script keyword: "down", "move", ...
std::string_view inputEventKeyword(InputEventKind kind);
std::optional<InputEventKind> inputEventKindFromKeyword(std::string_view keyword);

bool isTouchEvent(InputEventKind kind);

// One line of an input script. Only the fields of its kind are meaningful.
struct InputEvent {
    std::int64_t frame = 1;
    int line = 0;  // 1-based, so playback warnings can point at it
    InputEventKind kind = InputEventKind::Back;
    int fingerId = -1;         // touch events
    Vector2 position{0.0f};  // down, move: pixels from the lower-left corner
    std::string name{};        // text: object path; axis: axis name
    std::string text{};        // text
    float value = 0.0f;        // axis
};

}  // namespace engine
