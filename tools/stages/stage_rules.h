#pragma once

#include "stage/stage_theme.h"

#include <span>
#include <vector>

namespace stages {

// The toys a generated stage can hold, each placed from its template.
enum class ToyKind { Cannon, ForcePad, BezierRail, RailPair, Activator, Candle, Boat, Lift };

// A theme's few rules: the toys the ball is sent through (the first leads),
// the ones that stand beside the way, and the ground it is built on.
struct ThemeRule {
    std::vector<ToyKind> onRoute;
    std::vector<ToyKind> aside;
    bool water = false;   // pools beside the way, a boat's ground
    bool slopes = false;  // the way climbs to a raised end
};

const ThemeRule& themeRule(tw::StageTheme theme);

// Every stage number the generator writes, ascending: those of the map that no
// one authored by hand.
std::span<const int> generatedStages();
bool isHandAuthored(int stage);
// The stages made by hand whose proof the generator finds.
std::span<const int> provenByHand();
bool isTutorial(int stage);

// Where a stage's goal leads: on through its number range, home from its end
// and from the stages that end a route.
int nextStage(int stage);

// Start to star, in world units: it grows along the ranges in the order the
// adventure opens them, so no later stage is shorter.
float routeLength(int stage);

// 0 at the first stage of its number range, 1 at the last: how hard a stage
// is among its neighbours.
float difficulty(int stage);

const char* toyTemplate(ToyKind kind);

}  // namespace stages
