#pragma once

#include "tools/stages/proof_script.h"
#include "tools/stages/trial_run.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace stages {

// Where the shots have to take the ball.
struct SearchTarget {
    Position start;
    Position star;
    std::vector<Position> toys;  // the toys of the way
    std::vector<Position> shuffleSpots;  // a shuffle stage's places for its ball and star
    bool starStays = false;              // its shuffle moves the ball alone
    bool tutorial = false;       // one shot may do, and no toy need act
};

struct Solution {
    Proof proof;
    long goalFrame = 0;
    std::vector<std::string> toys;  // the toys that acted, shot by shot
};

// Searches aim and power shot by shot with the game's own play, within the
// stamina of a new save; nothing when no shots within it reach the star.
std::optional<Solution> solveStage(const TrialRun& run, int stage, const SearchTarget& target,
                                   const std::function<void(const std::string&)>& log);

}  // namespace stages
