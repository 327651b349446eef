#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A loaded bank of cues. A sheet that lists its cue names holds only those;
// one with no list holds any name, for banks nobody has catalogued.
struct CueSheet {
    std::string name;
    std::string acbFile;
    std::string awbFile;
    std::vector<std::string> cueNames;

    bool holds(std::string_view cue) const;
};

}  // namespace engine
