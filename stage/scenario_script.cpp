/*
 * Turns the script text into a flat list of commands by cutting each line after the headings at
 * its commas and converting the name and four operands. Bad lines are left out rather than failing
 * the load, so a command's index cannot be worked out from its line number.
 */
#include "stage/scenario_script.h"

#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/text_lines.h"

#include <cstddef>
#include <optional>
#include <string>

namespace tw {
namespace {

constexpr std::size_t cHeadingLines = 2;
constexpr std::size_t cFieldCount = 5;

// The first cFieldCount comma-separated fields; fewer when the line is short.
std::vector<std::string_view> leadingFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t comma = line.find(',');
        // When no comma is left, npos as the length takes the rest of the line.
        fields.push_back(line.substr(0, comma));
        // The fifth field still ends at its comma: "TALK,1,2,3,4,note" gives 4 as the last field
        // and drops the note.
        if (comma == std::string_view::npos || fields.size() == cFieldCount) return fields;
        line.remove_prefix(comma + 1);
    }
}

}  // namespace

std::vector<ScenarioCommand> ScenarioScript::parse(std::string_view text) {
    std::vector<ScenarioCommand> commands;
    const std::vector<std::string> lines = engine::splitLines(text);
    if (lines.size() < cHeadingLines) {
        engine::Log::warning("[ScenarioScript] the script has no heading lines; no commands read");
        return commands;
    }
    for (std::size_t i = cHeadingLines; i < lines.size(); ++i) {
        const std::vector<std::string_view> fields = leadingFields(lines[i]);
        // A blank line has a single empty field and is passed over here without a warning.
        if (fields.size() < cFieldCount) continue;

        const std::optional<ScenarioOp> op = engine::enumFromName<ScenarioOp>(fields[0]);
        if (!op) {
            engine::Log::warning("[ScenarioScript] line " + std::to_string(i + 1) + ": unknown command \"" +
                                 std::string(fields[0]) + "\"; line skipped");
            continue;
        }
        commands.push_back({.Op = *op,
                            .Arg1 = engine::parseInt(fields[1]),
                            .Arg2 = engine::parseInt(fields[2]),
                            .Arg3 = engine::parseInt(fields[3]),
                            .Arg4 = engine::parseInt(fields[4])});
    }
    return commands;
}

}  // namespace tw
