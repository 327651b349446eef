#pragma once

#include <functional>
#include <ostream>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

// Told after each headless frame, with the engine that stepped it, so a test
// can read the scene a capture of that frame drew.
using FrameObserver = std::function<void(engine::Engine&)>;

// The whole tiddlewhirl command: parses the arguments, plays the scene
// headless and writes the trace to `out`. Returns the process exit code:
// 0 done, 2 for a bad command line, data folder, scene, stage, settings or
// input script.
int runTiddlewhirl(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err,
                   const FrameObserver& afterFrame = {});

}  // namespace app
