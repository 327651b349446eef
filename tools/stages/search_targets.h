#pragma once

#include "tools/stages/shot_search.h"
#include "tools/stages/stage_plan.h"

#include <optional>
#include <string>

namespace stages {

SearchTarget targetOf(const StagePlan& plan);

// A scene made by hand, read for its ball, star and toys; nothing when it
// has no star.
std::optional<SearchTarget> targetOfScene(int stage, const std::string& sceneText);

}  // namespace stages
