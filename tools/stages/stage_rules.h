#pragma once

#include "stage/stage_theme.h"

#include <span>
#include <string>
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
    // The star's end of the way is a ground of its own. Haze is worked out at
    // a box's corners: one box reaching back under the intro camera hazes the
    // star's ground too much where the ground and the sky differ in hue.
    bool starGround = false;
};

const ThemeRule& themeRule(tw::StageTheme theme);

// Every stage number the generator writes, ascending: those of the map that no
// one authored by hand.
std::span<const int> generatedStages();
bool isHandAuthored(int stage);
// The stages made by hand whose proof the generator finds.
std::span<const int> provenByHand();
bool isTutorial(int stage);

// Where a stage's goals lead, one goal each, as the stage map's route table
// says.
std::vector<int> nextStages(int stage);

// Start to star, in world units: it grows with the goals on the longest way
// from home (for a lesson, from the first), so no stage is shorter than one
// whose goal leads to it.
float routeLength(int stage);

// 0 at the first stage of its number range, 1 at the last: how hard a stage
// is among its neighbours.
float difficulty(int stage);

const char* toyTemplate(ToyKind kind);

// The folder under assets/ the loader finds a stage's scene in: a bundle
// theme's stages in their bundle's sources, which the content server hands
// out once packed.
std::string sceneFolder(int stage);

}  // namespace stages
