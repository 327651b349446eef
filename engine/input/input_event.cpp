/*
 * Translates input event kinds to script keywords and back through one table, and tells touch
 * events from the rest.
 */
#include "engine/input/input_event.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// Both directions search this table, so a new kind needs a row here and a larger size; without a
// row it prints as "?" and cannot be parsed.
constexpr std::array<std::pair<InputEventKind, std::string_view>, 8> cKeywords{{
    {InputEventKind::Down, "down"},
    {InputEventKind::Move, "move"},
    {InputEventKind::Up, "up"},
    {InputEventKind::Cancel, "cancel"},
    {InputEventKind::Lost, "lost"},
    {InputEventKind::Back, "back"},
    {InputEventKind::Text, "text"},
    {InputEventKind::Axis, "axis"},
}};

}  // namespace

std::string_view inputEventKeyword(InputEventKind kind) {
    for (const auto& [k, keyword] : cKeywords) {
        if (k == kind) return keyword;
    }
    return "?";
}

// The match is exact and case-sensitive: "down" gives Down, "Down" gives nullopt.
std::optional<InputEventKind> inputEventKindFromKeyword(std::string_view keyword) {
    for (const auto& [kind, k] : cKeywords) {
        if (k == keyword) return kind;
    }
    return std::nullopt;
}

bool isTouchEvent(InputEventKind kind) {
    // With no default label, a compiler that warns about unhandled enumerators points here when a
    // kind is added.
    switch (kind) {
    case InputEventKind::Down:
    case InputEventKind::Move:
    case InputEventKind::Up:
    case InputEventKind::Cancel:
    case InputEventKind::Lost: return true;
    case InputEventKind::Back:
    case InputEventKind::Text:
    case InputEventKind::Axis: return false;
    }
    return false;
}

}  // namespace engine
