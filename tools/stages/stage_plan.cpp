#include "tools/stages/stage_plan.h"

#include "stage/stage_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace stages {
namespace {

constexpr float cWidest = 14.0f;
constexpr float cNarrowest = 7.0f;
constexpr float cRunOut = 4.0f;      // ground behind the start and past the star
constexpr float cRampLength = 6.0f;
constexpr float cRampRise = 1.0f;
constexpr float cWallHeight = 1.5f;
constexpr float cStarRaise = 0.8f;
constexpr float cFirstToy = 10.0f;  // a soft shot's roll from the start
// How far before the star its own ground begins: near enough that the intro
// camera, looking at the star, sees all of that ground beyond the haze's start.
constexpr float cStarGround = 8.0f;
constexpr float cBackdropDepth = 25.0f;  // below the ground, as the stages made by hand lay it

// mt19937's numbers are the same everywhere; the library's distributions are not.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : mEngine(seed) {}
    float unit() { return float(mEngine() >> 8) / float(1u << 24); }
    float between(float low, float high) { return low + (high - low) * unit(); }

private:
    std::mt19937 mEngine;
};

std::uint32_t mix(unsigned seed, int stage, int attempt) {
    return std::uint32_t(seed) * 2654435761u ^ std::uint32_t(stage) * 40503u ^ std::uint32_t(attempt) * 9973u;
}

float lerp(float a, float b, float t) { return a + (b - a) * t; }

float groundHeightAt(float rampStart, float u) {
    if (rampStart <= 0.0f || u <= rampStart) return 0.0f;
    return cRampRise * std::min(1.0f, (u - rampStart) / cRampLength);
}

void layGround(StagePlan& plan, float width, float rampStart, bool starGround, bool walled, bool backWall) {
    const float end = plan.length + cRunOut;
    if (rampStart > 0.0f) {
        const float rampEnd = rampStart + cRampLength;
        plan.blocks.push_back({.name = "Ground", .center = {(rampStart - cRunOut) / 2.0f, 0.0f, -0.5f},
                               .length = rampStart + cRunOut, .width = width});
        const float slant = std::hypot(cRampLength, cRampRise);
        const float pitch = -std::atan2(cRampRise, cRampLength) * 180.0f / std::numbers::pi_v<float>;
        // The box's top face runs from the flat ground to the raised end; its centre lies half a unit below.
        const float mid = (rampStart + rampEnd) / 2.0f;
        const float c = cRampLength / slant;
        const float s = cRampRise / slant;
        plan.blocks.push_back({.name = "Ramp", .center = {mid + 0.5f * s, 0.0f, cRampRise / 2.0f - 0.5f * c},
                               .length = slant, .width = width, .pitch = pitch});
        plan.blocks.push_back({.name = "Plateau", .center = {(rampEnd + end) / 2.0f, 0.0f, cRampRise - 0.5f},
                               .length = end - rampEnd, .width = width});
    } else if (starGround) {
        const float split = plan.length - cStarGround;
        plan.blocks.push_back({.name = "Ground", .center = {(split - cRunOut) / 2.0f, 0.0f, -0.5f},
                               .length = split + cRunOut, .width = width});
        plan.blocks.push_back({.name = "GoalGround", .center = {(split + end) / 2.0f, 0.0f, -0.5f},
                               .length = end - split, .width = width});
    } else {
        plan.blocks.push_back({.name = "Ground", .center = {(end - cRunOut) / 2.0f, 0.0f, -0.5f},
                               .length = end + cRunOut, .width = width});
    }
    const float top = groundHeightAt(rampStart, end);
    plan.blocks.push_back({.name = "EndWall", .center = {end + 0.5f, 0.0f, top + cWallHeight / 2.0f - 0.5f},
                           .length = 1.0f, .width = width, .height = cWallHeight + 1.0f, .layer = 10});
    if (backWall) {
        plan.blocks.push_back({.name = "BackWall", .center = {-cRunOut - 0.5f, 0.0f, cWallHeight / 2.0f - 0.5f},
                               .length = 1.0f, .width = width, .height = cWallHeight + 1.0f, .layer = 10});
    }
    if (!walled) return;
    for (const float side : {-1.0f, 1.0f}) {
        plan.blocks.push_back({.name = side < 0 ? "WallLeft" : "WallRight",
                               .center = {(end - cRunOut) / 2.0f, side * (width + 1.0f) / 2.0f,
                                          cWallHeight / 2.0f + top},
                               .length = end + cRunOut, .width = 1.0f, .height = cWallHeight + 2.0f * top,
                               .layer = 10});
    }
}

}  // namespace

std::array<float, 3> worldOf(RoutePoint p) {
    constexpr float cHalfRoot2 = 0.70710678f;
    return {(p.v - p.u) * cHalfRoot2, p.y, (p.u + p.v) * cHalfRoot2};
}

StagePlan planStage(int stage, unsigned seed, int attempt) {
    const tw::StageTheme theme = tw::StageManager::GetStageTheme(stage);
    const ThemeRule& rule = themeRule(theme);
    const float hard = difficulty(stage);
    const bool tutorial = isTutorial(stage);
    Dice dice(mix(seed, stage, attempt));

    StagePlan plan;
    plan.stage = stage;
    plan.length = routeLength(stage);
    const float width = tutorial ? cWidest : lerp(cWidest, cNarrowest, hard);
    // Later stages of a range climb to their star, and leave the sides open.
    const float rampStart = rule.slopes && hard >= 0.3f ? plan.length * 0.78f : 0.0f;
    // A shuffle may start the ball at the star's end: a wall behind the start then stops it as the end wall does.
    const bool shuffled = tw::StageManager::IsEventStage(stage) && stage > 201 && stage != 204;
    layGround(plan, width, rampStart, rule.starGround, hard < 0.5f, shuffled);

    const int onRoute = tutorial ? (stage % 2) : 1 + int(hard * 2.99f);
    const float spread = width / 4.0f * hard;
    for (int i = 0; i < onRoute; ++i) {
        const ToyKind kind = rule.onRoute[std::size_t(i + attempt) % rule.onRoute.size()];
        // The first within one shot of the start, the rest spread toward the star.
        const float step = onRoute > 1 ? (plan.length * 0.6f - cFirstToy) / float(onRoute - 1) : 0.0f;
        const float u = cFirstToy + step * float(i) + dice.between(-1.5f, 1.5f);
        const float v = dice.between(-spread, spread);
        plan.toys.push_back({.name = std::string(toyTemplate(kind)) + std::to_string(i + 1), .kind = kind,
                             .at = {u, v, groundHeightAt(rampStart, u)}});
    }
    for (std::size_t i = 0; i < rule.aside.size() && !tutorial; ++i) {
        const ToyKind kind = rule.aside[i];
        const float side = dice.unit() < 0.5f ? -1.0f : 1.0f;
        const float u = plan.length * dice.between(0.3f, 0.7f);
        if (kind == ToyKind::Boat) {
            // Afloat in a pool of its own beside the way.
            const RoutePoint pool{u, side * (width / 2.0f + 6.0f), 0.0f};
            plan.pools.push_back(pool);
            plan.toys.push_back({.name = "Boat", .kind = kind, .at = pool, .onRoute = false});
        } else {
            plan.toys.push_back({.name = std::string(toyTemplate(kind)) + "Aside", .kind = kind,
                                 .at = {u, side * (width / 2.0f - 1.5f), groundHeightAt(rampStart, u)},
                                 .onRoute = false});
        }
    }
    if (rule.water && plan.pools.empty()) {
        plan.pools.push_back({plan.length * 0.5f, (dice.unit() < 0.5f ? -1.0f : 1.0f) * (width / 2.0f + 6.0f), 0.0f});
    }

    const int candies = 2 + int(hard * 3.0f);
    for (int i = 0; i < candies; ++i) {
        const float u = plan.length * dice.between(0.1f, 0.9f);
        const float v = dice.between(-width / 3.0f, width / 3.0f);
        plan.items.push_back({.name = "Candy" + std::to_string(i + 1), .kind = ItemKind::Candy,
                              .at = {u, v, groundHeightAt(rampStart, u) + 0.5f}});
    }
    const float appleU = plan.length * dice.between(0.35f, 0.6f);
    plan.items.push_back({.name = "Apple", .kind = ItemKind::Apple,
                          .at = {appleU, dice.between(-width / 4.0f, width / 4.0f),
                                 groundHeightAt(rampStart, appleU) + 1.0f}});
    const float top = groundHeightAt(rampStart, plan.length);
    const std::vector<int> goals = nextStages(stage);
    plan.stars.push_back({.name = "Star", .at = {plan.length, dice.between(-spread, spread) / 2.0f, top + cStarRaise},
                          .nextStage = goals.front()});
    for (std::size_t i = 1; i < goals.size(); ++i) {
        // Beside the first, across the way.
        const float side = plan.stars.front().at.v < 0.0f ? 1.0f : -1.0f;
        plan.stars.push_back({.name = "Star" + std::to_string(i + 1),
                              .at = {plan.length - 2.0f, side * width / 3.0f, top + cStarRaise},
                              .nextStage = goals[i]});
    }
    plan.backdrop = RoutePoint{plan.length / 2.0f, 0.0f, -cBackdropDepth};
    if (shuffled) {
        // Shuffled between the two ends: the way stays as long either way round.
        plan.shuffleSpots = {{0.0f, 0.0f, 0.5f}, {plan.length, plan.stars.front().at.v, top + 0.5f}};
    }
    return plan;
}

}  // namespace stages
