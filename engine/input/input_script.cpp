/*
 * Turns script text into a list of events, or into one error that names the script and the line.
 * readInputScript loads a file and hands its text to parseInputScript, which cuts it into lines;
 * parseLine splits a line into fields, and parseEvent checks and converts them. The helpers report
 * failure by a returned text, empty on success, or by an empty optional for a number. The first
 * error ends the parse and drops the events read before it.
 */
#include "engine/input/input_script.h"

#include "engine/input/axis_names.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

namespace engine {
namespace {

// The quotes are gone from `text`, so `quoted` is what still tells "5" from 5 when parseEvent
// checks the line's shape.
struct Field {
    std::string text;
    bool quoted = false;
};

// The fields each event takes: its usage for errors, and which are quoted
// ('q') or plain ('-'), keyword included.
struct Shape {
    std::string_view usage;
    std::string_view quoting;
};

// The length of `quoting` is also the exact number of fields a line must have: "-----" asks for
// five. parseEvent indexes the fields by number on the strength of that, so a mark added or
// dropped here must match its code.
Shape shapeOf(InputEventKind kind) {
    switch (kind) {
    case InputEventKind::Down: return {"down F ID X Y", "-----"};
    case InputEventKind::Move: return {"move F ID X Y", "-----"};
    case InputEventKind::Up: return {"up F ID", "---"};
    case InputEventKind::Cancel: return {"cancel F ID", "---"};
    case InputEventKind::Lost: return {"lost F ID", "---"};
    case InputEventKind::Back: return {"back F", "--"};
    case InputEventKind::Text: return {"text F PATH \"TEXT\"", "---q"};
    case InputEventKind::Axis: return {"axis F \"NAME\" V", "--q-"};
    }
    // Reached only by a value outside the enum; the empty quoting fits no line, since a line that
    // gets this far has at least its keyword.
    return {"?", ""};
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Reads one quoted field starting just after its opening quote; `at` ends past
// the closing quote. Returns an error text, empty on success.
std::string readQuoted(std::string_view line, std::size_t& at, std::string& out) {
    while (at < line.size()) {
        char c = line[at++];
        if (c == '"') {
            // The end of the line, a blank or a comment may follow the quote. Without this check
            // "a"b would pass as two fields.
            if (at < line.size() && !isBlank(line[at]) && line[at] != '#') {
                return "expected a space after the closing quote";
            }
            return {};
        }
        // A backslash that ends the line escapes nothing: it is added to the text, the loop ends
        // and the missing quote is reported.
        if (c == '\\' && at < line.size()) {
            c = line[at++];
            if (c != '"' && c != '\\') {
                return std::string("unknown escape '\\") + c + "'; only \\\" and \\\\ escape inside quotes";
            }
        }
        // Blanks and '#' have no special meaning here, so quoted text keeps them.
        out += c;
    }
    return "unterminated quoted text (the closing \" is missing)";
}

// Splits a line into fields, dropping any comment. Returns an error text.
std::string splitFields(std::string_view line, std::vector<Field>& fields) {
    std::size_t at = 0;
    while (at < line.size()) {
        if (isBlank(line[at])) {
            ++at;
            continue;
        }
        if (line[at] == '#') break;
        Field field;
        if (line[at] == '"') {
            field.quoted = true;
            ++at;
            if (auto error = readQuoted(line, at, field.text); !error.empty()) return error;
        } else {
            // A '#' ends the field even with no blank before it: `up 3 1#x` gives up, 3 and 1.
            while (at < line.size() && !isBlank(line[at]) && line[at] != '#') {
                if (line[at] == '"') return "unexpected '\"' inside a field; quotes go around a whole field";
                field.text += line[at++];
            }
        }
        // Also reached with an empty text, so "" counts as a field and a text event can submit
        // nothing.
        fields.push_back(std::move(field));
    }
    return {};
}

// A whole decimal number with no sign; from_chars alone would take a '-'.
template <typename Int>
std::optional<Int> parseWhole(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    Int value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for Int fails here: 99999999999 gives nullopt for a 32-bit int instead of
    // a wrapped value.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The whole text must be the number, so "12px" is refused while "-0.1" passes. from_chars also
// reads "inf" and "nan", which the isfinite check turns away.
std::optional<float> parseNumber(std::string_view text) {
    float value = 0.0f;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string inSingleQuotes(std::string_view text) { return "'" + std::string(text) + "'"; }

// Fills `event` from a line's fields. Returns an error text.
std::string parseEvent(const std::vector<Field>& fields, InputEvent& event) {
    // Needs at least one field, which parseLine sees to. A quoted keyword is refused even when its
    // text is a valid one.
    const auto kind = fields[0].quoted ? std::nullopt : inputEventKindFromKeyword(fields[0].text);
    if (!kind) {
        return "unknown event " + inSingleQuotes(fields[0].text) +
               "; expected down, move, up, cancel, lost, back, text or axis";
    }
    event.kind = *kind;

    const Shape shape = shapeOf(*kind);
    bool fits = fields.size() == shape.quoting.size();
    // The sizes are compared first, so `i` stays inside `quoting`. For axis 5 "Mouse X" 0.5 the
    // four fields match "--q-"; without the quotes the name splits in two and the line has five.
    for (std::size_t i = 0; fits && i < fields.size(); ++i) fits = fields[i].quoted == (shape.quoting[i] == 'q');
    if (!fits) return "expected '" + std::string(shape.usage) + "'";

    const auto frame = parseWhole<std::int64_t>(fields[1].text);
    if (!frame || *frame < 1) return "frame must be a whole number from 1, got " + inSingleQuotes(fields[1].text);
    event.frame = *frame;

    if (isTouchEvent(*kind)) {
        const auto finger = parseWhole<int>(fields[2].text);
        // No lower bound is needed, as parseWhole refuses a sign.
        if (!finger || *finger > cMaxFingerId) {
            return "finger id must be a whole number from 0 to " + std::to_string(cMaxFingerId) + ", got " +
                   inSingleQuotes(fields[2].text);
        }
        event.fingerId = *finger;
    }
    if (*kind == InputEventKind::Down || *kind == InputEventKind::Move) {
        const auto x = parseNumber(fields[3].text);
        if (!x) return "x must be a number of pixels, got " + inSingleQuotes(fields[3].text);
        const auto y = parseNumber(fields[4].text);
        if (!y) return "y must be a number of pixels, got " + inSingleQuotes(fields[4].text);
        event.position = {*x, *y};
    }
    if (*kind == InputEventKind::Text) {
        event.name = fields[2].text;
        event.text = fields[3].text;
    }
    if (*kind == InputEventKind::Axis) {
        if (!isKnownAxis(fields[2].text)) {
            return "unknown axis \"" + fields[2].text + "\"; expected \"" + std::string(cAxisScrollWheel) +
                   "\", \"" + std::string(cAxisMouseX) + "\" or \"" + std::string(cAxisMouseY) + "\"";
        }
        const auto value = parseNumber(fields[3].text);
        if (!value) return "axis value must be a number, got " + inSingleQuotes(fields[3].text);
        event.name = fields[2].text;
        event.value = *value;
    }
    return {};
}

// Parses one line; `event` stays empty for a blank or comment line. Returns an
// error text.
std::string parseLine(std::string_view line, std::int64_t previousFrame, std::optional<InputEvent>& event) {
    std::vector<Field> fields;
    if (std::string error = splitFields(line, fields); !error.empty()) return error;
    if (fields.empty()) return {};
    // Set before the fields are checked, so after an error `event` may be half filled; the caller
    // must look at the error first.
    event.emplace();
    if (std::string error = parseEvent(fields, *event); !error.empty()) return error;
    // An equal frame passes, which lets several events share one frame.
    if (event->frame < previousFrame) {
        return "frame " + std::to_string(event->frame) + " is before frame " + std::to_string(previousFrame) +
               " of an earlier line; events must be in frame order";
    }
    return {};
}

}  // namespace

InputScriptResult parseInputScript(std::string_view text, std::string_view name) {
    InputScript script{std::string(name), {}};
    int lineNumber = 0;
    // With no line break left, `end` is the size of the text and `at` moves one past it, which
    // ends the loop. A final line break therefore adds no empty line to the count.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        // Lines may end in CR LF. The CR is not a blank to splitFields, so it would otherwise
        // stick to the last field and spoil its number.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        std::optional<InputEvent> event;
        // Before the first event this is 1, the lowest frame parseEvent accepts, so the first
        // event cannot fail the order check.
        const std::int64_t previousFrame = script.events.empty() ? 1 : script.events.back().frame;
        if (std::string error = parseLine(line, previousFrame, event); !error.empty()) {
            return {{std::string(name), {}}, std::string(name) + ":" + std::to_string(lineNumber) + ": " + error};
        }
        if (event) {
            // Playback warnings quote this number, so it counts blank and comment lines too.
            event->line = lineNumber;
            script.events.push_back(std::move(*event));
        }
    }
    return {std::move(script), {}};
}

InputScriptResult readInputScript(const std::filesystem::path& path) {
    const std::string name = path.string();
    std::error_code ignored;
    // A folder opens fine and then reads as empty; it is not a script.
    std::ifstream file;
    // The error_code overload does not throw on a file system error; it returns false, the file
    // stays closed and the error below covers that case as well.
    if (std::filesystem::is_regular_file(path, ignored)) file.open(path, std::ios::binary);
    if (!file.is_open()) return {{name, {}}, "cannot read input script '" + name + "'"};
    std::ostringstream text;
    // An empty file sets the fail bit on `text`, which does no harm: str() is still empty and
    // parses to a script with no events.
    text << file.rdbuf();
    return parseInputScript(text.str(), name);
}

}  // namespace engine
