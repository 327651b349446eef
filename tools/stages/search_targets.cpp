/*
 * Gathers what the shot search aims at, the ball's start, the star and the toys, either from a
 * stage plan or from the text of a scene. Both ways give world positions, and the tutorial flag
 * comes from the stage number.
 */
#include "tools/stages/search_targets.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string_view>

namespace stages {
namespace {

Position position(const std::array<float, 3>& w) { return {w[0], w[1], w[2]}; }

constexpr int cStarStaysStage = 206;  // its shuffle leaves the star where it is

constexpr std::array<std::string_view, 8> cToyTemplates{"Cannon", "ForcePad", "BezierRail", "RailPair",
                                                         "Activator", "Candle", "Boat", "Lift"};

// Expects at least three numbers in a position that is there; an object without one gives nothing.
std::optional<Position> positionOf(const nlohmann::json& object) {
    const auto transform = object.find("transform");
    if (transform == object.end() || !transform->contains("position")) return std::nullopt;
    const nlohmann::json& p = (*transform)["position"];
    return Position{p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
}

}  // namespace

SearchTarget targetOf(const StagePlan& plan) {
    SearchTarget target;
    // The same place scene_writer gives the ball.
    target.start = {0.0f, 0.5f, 0.0f};
    // The first star is the goal, so the plan must have one.
    target.star = position(worldOf(plan.stars.front().at));
    target.tutorial = isTutorial(plan.stage);
    for (const RoutePoint& spot : plan.shuffleSpots) target.shuffleSpots.push_back(position(worldOf(spot)));
    target.starStays = plan.stage == cStarStaysStage;
    for (const ToyPlacement& toy : plan.toys) {
        // The height toyLift adds is not in this position; the search measures on the flat, so it
        // makes no difference.
        if (toy.onRoute) target.toys.push_back(position(worldOf(toy.at)));
    }
    return target;
}

std::optional<SearchTarget> targetOfScene(int stage, const std::string& sceneText) {
    // With exceptions turned off, bad JSON comes back as a discarded value.
    const nlohmann::json scene = nlohmann::json::parse(sceneText, nullptr, false);
    if (scene.is_discarded() || !scene.contains("objects")) return std::nullopt;
    SearchTarget target;
    target.tutorial = isTutorial(stage);
    bool starFound = false;
    for (const nlohmann::json& object : scene["objects"]) {
        const std::string name = object.value("name", "");
        const std::string templ = object.value("template", "");
        const std::optional<Position> at = positionOf(object);
        // A star without a position is passed over too, and so counts as no star.
        if (!at) continue;
        if (name == "Pip") target.start = *at;
        if (name == "Star") {
            target.star = *at;
            starFound = true;
        }
        for (const std::string_view toy : cToyTemplates) {
            if (templ == toy) target.toys.push_back(*at);
        }
    }
    if (!starFound) return std::nullopt;
    return target;
}

}  // namespace stages
