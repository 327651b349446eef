#pragma once

#include "tools/stages/stage_plan.h"

#include <string>

namespace stages {

// The stage as the scene file the stage loader reads, "StageNNNN": the same
// plan gives the same bytes.
std::string writeScene(const StagePlan& plan);

}  // namespace stages
