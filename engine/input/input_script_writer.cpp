/*
 * Writes events back as script lines, with the fields in the order and quoting that parseEvent
 * checks.
 */
#include "engine/input/input_script_writer.h"

#include "engine/base/format.h"

namespace engine {
namespace {

// Escapes just the two characters readQuoted accepts after a backslash: say "hi" becomes "say
// \"hi\"".
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

std::string inputScriptLine(const InputEvent& e) {
    const std::string head = format("{0} {1}", inputEventKeyword(e.kind), e.frame);
    switch (e.kind) {
    case InputEventKind::Down:
    case InputEventKind::Move: return format("{0} {1} {2} {3}", head, e.fingerId, e.position.x, e.position.y);
    case InputEventKind::Up:
    case InputEventKind::Cancel:
    case InputEventKind::Lost: return format("{0} {1}", head, e.fingerId);
    case InputEventKind::Back: return head;
    case InputEventKind::Text: return format("{0} {1} {2}", head, e.name, quoted(e.text));
    case InputEventKind::Axis: return format("{0} {1} {2}", head, quoted(e.name), e.value);
    }
    return head;
}

std::string formatInputScript(const std::vector<std::string>& comments, const std::vector<InputEvent>& events) {
    std::string text;
    for (const std::string& comment : comments) text += "# " + comment + "\n";
    // Events are written in the order given, not sorted. They must already be in frame order,
    // because parseInputScript refuses a frame smaller than the one before it.
    for (const InputEvent& event : events) text += inputScriptLine(event) + "\n";
    return text;
}

}  // namespace engine
