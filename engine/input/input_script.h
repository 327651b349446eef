#pragma once

#include "engine/input/input_event.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A scripted input file, parsed. Syntax, one event a line:
//
//   down F ID X Y        finger ID touches the screen at (X, Y)
//   move F ID X Y        finger ID, already down, moves to (X, Y)
//   up F ID              finger ID lifts: one Ended frame, then it is gone
//   cancel F ID          finger ID is cancelled: one Canceled frame, then gone
//   lost F ID            finger ID vanishes with no ending phase
//   back F               the back key goes down
//   text F PATH "TEXT"   submit the input field at object path PATH
//   axis F "NAME" V      axis NAME reads V on frame F only; NAME is quoted
//                        because the names have spaces: "Mouse ScrollWheel",
//                        "Mouse X", "Mouse Y"
//
// F is the frame, a whole number from 1; ID a finger id from 0 to
// cMaxFingerId; X, Y and V are decimal numbers (X and Y pixels from the
// lower-left corner). PATH has no spaces. Inside quotes only \" and \\ escape.
// '#' outside quotes starts a comment; blank lines are fine; fields are
// separated by spaces or tabs.
//
// Parse errors, each naming the line: anything malformed, an unknown axis
// name, and a frame smaller than an earlier line's (events must be in frame
// order; several on one frame apply in file order). Whether a finger is down
// is a matter of playback: ScriptedInputSource warns about a move, up, cancel
// or lost of a finger that is not down and a down of one already down.
struct InputScript {
    std::string name;  // the file, as errors and warnings name it
    std::vector<InputEvent> events;
};

inline constexpr int cMaxFingerId = 99;

struct InputScriptResult {
    InputScript script;  // empty when there is an error
    std::string error;   // "NAME:LINE: what was expected"; empty on success
    bool ok() const { return error.empty(); }
};

InputScriptResult parseInputScript(std::string_view text, std::string_view name);
InputScriptResult readInputScript(const std::filesystem::path& path);

}  // namespace engine
