#pragma once

#include <ostream>
#include <string_view>
#include <vector>

namespace app {

// The whole tiddlewhirl command: parses the arguments, plays the scene
// headless and writes the trace to `out`. Returns the process exit code:
// 0 done, 2 for a bad command line, data folder, scene, stage, settings or
// input script.
int runTiddlewhirl(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err);

}  // namespace app
