#pragma once

#include "stage/scenario_op.h"

#include <cstdint>

namespace tw {

// One command of the scenario script. Which operands a kind reads is listed
// beside ScenarioPlayer::step.
struct ScenarioCommand {
    ScenarioOp Op = ScenarioOp::Invalid;
    std::int32_t Arg1 = 0;
    std::int32_t Arg2 = 0;
    std::int32_t Arg3 = 0;
    std::int32_t Arg4 = 0;

    friend bool operator==(const ScenarioCommand&, const ScenarioCommand&) = default;
};

}  // namespace tw
