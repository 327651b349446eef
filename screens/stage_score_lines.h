#pragma once

#include "stage/stage_scoring.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

class SequenceData;

// One line of the stage-score panel: its label's message id, its coloured
// value text, and the running score once the line has counted.
struct StageScoreLine {
    std::int32_t labelId = 0;
    std::string value;
    float scoreAfter = 0.0f;
};

// The stage-score panel's lines, worked out again from the stage's counts in
// the panel's own order (stuffed before shots), in 32-bit floats.
class StageScoreLines {
public:
    static constexpr std::int32_t cTotalLabel = 20;

    // The star a clear collects is among the fruits; the panel counts one.
    static StageTally tallyOf(const SequenceData& data);
    static std::vector<StageScoreLine> build(const StageTally& tally);
    // The whole number a running score shows as.
    static std::int32_t shown(float score);
};

}  // namespace tw
