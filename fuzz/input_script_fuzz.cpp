#include "engine/base/log.h"
#include "engine/input/input_script.h"
#include "engine/input/scripted_input_source.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Parses arbitrary text as an input script and plays whatever parses, so both
// the parser and the phase bookkeeping see hostile input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::setConsoleEnabled(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::InputScriptResult result = engine::parseInputScript(text, "fuzz.txt");
    if (!result.ok()) return 0;

    // Frames can be huge; play each event's frame and the one after, which is
    // where every phase change happens.
    std::vector<std::int64_t> frames;
    for (const engine::InputEvent& event : result.script.events) {
        frames.push_back(event.frame);
        if (event.frame < INT64_MAX) frames.push_back(event.frame + 1);
    }
    std::sort(frames.begin(), frames.end());
    frames.erase(std::unique(frames.begin(), frames.end()), frames.end());

    engine::ScriptedInputSource source(std::move(result.script));
    engine::InputFrame frame;
    for (std::int64_t number : frames) {
        frame.clear();
        source.produceFrame(number, frame);
        for (const engine::Touch& touch : frame.touches) {
            if (touch.fingerId < 0 || touch.fingerId > engine::cMaxFingerId) __builtin_trap();
        }
    }
    return 0;
}
