#pragma once

#include "tools/stages/stage_rules.h"

#include <array>
#include <string>
#include <vector>

namespace stages {

// Positions along the way: u runs from the ball's start toward the star,
// v across it to the right, y up; world units.
struct RoutePoint {
    float u = 0.0f;
    float v = 0.0f;
    float y = 0.0f;
};

// A solid box: the ground, a ramp, a wall.
struct Block {
    std::string name;
    RoutePoint center;
    float length = 1.0f;  // along u
    float width = 1.0f;   // along v
    float height = 1.0f;
    float pitch = 0.0f;   // degrees; a positive pitch tilts the box down toward the star
    int layer = 9;
};

struct ToyPlacement {
    std::string name;
    ToyKind kind = ToyKind::Cannon;
    RoutePoint at;
    bool onRoute = true;  // the way leads through it
};

enum class ItemKind { Apple, Candy };

struct ItemPlacement {
    std::string name;
    ItemKind kind = ItemKind::Candy;
    RoutePoint at;
};

// A goal and the stage it leads to.
struct GoalPlacement {
    std::string name;
    RoutePoint at;
    int nextStage = 0;
};

struct StagePlan {
    int stage = 0;
    float length = 0.0f;  // start to star along u
    std::vector<Block> blocks;
    std::vector<RoutePoint> pools;  // water beside the way
    std::vector<ToyPlacement> toys;
    std::vector<ItemPlacement> items;
    std::vector<GoalPlacement> stars;  // the first ends the way; a second leads elsewhere
    std::vector<RoutePoint> shuffleSpots;  // where a shuffle stage may put its ball and star
    // The haze below the stage, so that the sky does not fill the screen
    // around a short or narrow way.
    RoutePoint backdrop;
};

// The world position of a route point: the way runs along yaw 315, the way the
// ball's camera looks at the start.
std::array<float, 3> worldOf(RoutePoint p);

// The stage as the theme's rules lay it out. `attempt` counts the layouts the
// solver turned down before, so each gets another arrangement of the same length.
StagePlan planStage(int stage, unsigned seed, int attempt);

}  // namespace stages
