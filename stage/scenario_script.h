#pragma once

#include "stage/scenario_command.h"

#include <string_view>
#include <vector>

namespace tw {

// The scenario script text: LF-separated lines, the first two headings; each
// further line is "NAME,Arg1,Arg2,Arg3,Arg4" with nothing quoted. Lines with
// fewer than five fields are skipped, fields past the fifth ignored, and an
// operand that is not a whole number reads as 0.
class ScenarioScript {
public:
    // The commands in line order. A line naming no command kind is skipped
    // with a warning that gives its line number.
    static std::vector<ScenarioCommand> parse(std::string_view text);
};

}  // namespace tw
