/*
 * Lays a stage plan out as scene JSON, one "objects" array that starts with the world, quality,
 * camera and ball objects and goes on with the plan's own pieces. Small builders return one object
 * each, turning route points into world positions through worldOf and rounding them through vec.
 * writeScene calls the builders in a fixed order and ordered_json keeps keys as they were added,
 * so a change to the order or the rounding changes the text of plans that stayed the same.
 */
#include "tools/stages/scene_writer.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace stages {
namespace {

using Json = nlohmann::ordered_json;

constexpr float cRouteYaw = 315.0f;  // as worldOf lays the way
constexpr int cWallLayer = 10;

// Thousandths keep the files short and the same on every machine.
double rounded(float value) {
    // Rounding in double matters: a float 0.1 widened as it is would be written as
    // 0.10000000149011612, and this makes it 0.1.
    const double r = std::round(double(value) * 1000.0) / 1000.0;
    // A small negative such as -0.0004 rounds to minus zero, which would be written "-0.0". It
    // compares equal to zero, so plain zero is returned instead.
    return r == 0.0 ? 0.0 : r;
}

Json vec(float x, float y, float z) { return Json::array({rounded(x), rounded(y), rounded(z)}); }

Json world(RoutePoint p) {
    const std::array<float, 3> w = worldOf(p);
    return vec(w[0], w[1], w[2]);
}

// Turns the object to the route's yaw, so its own length runs along the way; pitch tilts it for
// slopes.
Json transform(RoutePoint p, float pitch = 0.0f) {
    return {{"position", world(p)}, {"rotation", vec(pitch, cRouteYaw, 0.0f)}};
}

// The braces become a JSON object because both inner lists are pairs led by a string. A list of
// components needs Json::array around it, so that it is not read as such an object.
Json component(const char* type, Json fields) { return {{"type", type}, {"fields", std::move(fields)}}; }

// The stage number is the one value here that differs between stages; the rest names templates.
Json worldObject(int stage) {
    return {{"name", "_World"},
            {"components",
             Json::array({component("World", {{"pfAudio", "template:_Audio"},
                                              {"pfRumbletManager", "template:RumbletManager"},
                                              {"pfEffectManager", "template:_EffectManager"},
                                              {"pfUI2D", "template:UIRoot2D"},
                                              {"pfUICH", "template:UIRootCH"},
                                              {"pfUIHint", "template:UIRootHint"},
                                              {"pfUIWindow", "template:UIRootWindow"},
                                              {"pfUIReplay", "template:UIReplay"},
                                              {"mCurrentStage", stage}}),
                          {{"type", "FieldObjManager"}}})}};
}

Json cameraRig() {
    Json camera = {{"name", "CameraObj"},
                   {"tag", "MainCamera"},
                   {"transform", {{"position", vec(0, 0, -39)}}},
                   {"components", Json::array({component("Camera", {{"fieldOfView", 35}, {"fogStart", 30}, {"fogEnd", 110}}),
                                               {{"type", "ColorGradingEffect"}, {"enabled", false}},
                                               component("ThemeColor", {{"mTone", "Sky"}})})}};
    return {{"name", "CameraBase"},
            {"components", Json::array({{{"type", "RumbletCam"}}})},
            {"children", Json::array({camera})}};
}

// The scene's own ball, which the member's model takes the place of as the stage starts.
Json ball() { return {{"template", "SceneBall"}, {"name", "Pip"}, {"transform", {{"position", vec(0, 0.5f, 0)}}}}; }

// The size is given once, on the collider, and the mesh is told to follow it. The tone follows the
// layer: layer 10 is coloured as a wall, any other as ground.
Json block(const Block& b) {
    return {{"name", b.name},
            {"layer", b.layer},
            {"transform", transform(b.center, b.pitch)},
            {"components", Json::array({component("BoxCollider", {{"mSize", vec(b.width, b.height, b.length)}}),
                                        component("MeshFilter", {{"fromCollider", true}}),
                                        {{"type", "MeshRenderer"}},
                                        component("ThemeColor", {{"mTone", b.layer == cWallLayer ? "Wall" : "Ground"}})})}};
}

// A flat trigger six units below the route's zero height, centred halfway along it. A length of 60
// puts the centre at 30 and makes the box 140 on a side, so it reaches well past the blocks' ends.
Json hell(float length) {
    return {{"name", "Hell"},
            {"tag", "Hell"},
            {"layer", 11},
            {"transform", {{"position", world({length / 2.0f, 0.0f, -6.0f})}}},
            {"components", Json::array({component(
                               "BoxCollider", {{"mSize", vec(length + 80.0f, 2.0f, length + 80.0f)},
                                               {"mIsTrigger", true}})})}};
}

// Only u and v are taken from the plan. The height is set here, a little above zero, so the water
// does not share a plane with ground at height zero.
Json pool(const RoutePoint& at, int index) {
    return {{"template", "Water"},
            {"name", "Water" + std::to_string(index)},
            {"transform", {{"position", world({at.u, at.v, 0.02f})}, {"scale", vec(8, 8, 1)}}}};
}

// The fields a toy of the way needs beyond its template's.
Json toyComponents(const ToyPlacement& toy, const std::string& name) {
    switch (toy.kind) {
    case ToyKind::Cannon: return Json::array({component("ToyCannon", {{"Power", 12}, {"Jump", 0.8}})});
    case ToyKind::Activator:
        // The target is built from the toy's own name: a toy named "Gate" points at
        // "object:Gate/Door", so renaming the toy carries its target along.
        return Json::array({component("ToyActivator", {{"Targets", Json::array({"object:" + name + "/Door"})},
                                                       {"IsPauseRumblet", true},
                                                       {"PauseFrame", 1},
                                                       {"ReshootVelocity", vec(0, 4, 10)},
                                                       {"SoundEffect", "Switch"}})});
    // A null value tells toy() to leave "components" out, so the object is written with its
    // template alone.
    default: return Json();
    }
}

// Height of a toy's origin above the ground it stands on.
float toyLift(ToyKind kind) {
    switch (kind) {
    case ToyKind::ForcePad: return 0.25f;
    case ToyKind::BezierRail: return 0.75f;
    case ToyKind::Activator: return 1.0f;
    case ToyKind::Boat: return 0.5f;
    case ToyKind::Lift: return 6.0f;
    default: return 0.0f;
    }
}

Json toy(const ToyPlacement& t) {
    RoutePoint at = t.at;
    // The lift goes on a copy, so the plan keeps its ground heights: a rail on ground at 1 is
    // written with its origin at 1.75.
    at.y += toyLift(t.kind);
    Json object = {{"template", toyTemplate(t.kind)}, {"name", t.name}, {"transform", transform(at)}};
    // The turn comes to 315 + 45 / 2 = 337.5. Twice that is 675, which is 315 again after a full
    // turn, the yaw of the route.
    if (t.kind == ToyKind::Cannon) {
        // A cannon's turn counts twice in its launch: half again as far round fires along the way.
        object["transform"]["rotation"] = vec(-12.0f, cRouteYaw + (360.0f - cRouteYaw) / 2.0f, 0.0f);
    }
    if (Json fields = toyComponents(t, t.name); !fields.is_null()) object["components"] = std::move(fields);
    return object;
}

Json item(const ItemPlacement& i) {
    return {{"template", i.kind == ItemKind::Candy ? "Candy" : "FruitApple"},
            {"name", i.name},
            {"transform", {{"position", world(i.at)}}}};
}

Json star(const GoalPlacement& goal) {
    return {{"template", "GoalStar"},
            {"name", goal.name},
            {"transform", {{"position", world(goal.at)}}},
            {"components", Json::array({component("GoalStar", {{"mNextStage", goal.nextStage}})})}};
}

// The spots a shuffle stage picks its ball's and star's places from.
Json shuffleSpots(const std::vector<RoutePoint>& spots) {
    // Names count from 1 but the list from 0, so "Spot1" is spots[0]. The solver looks its spots
    // up by index in the plan's same list, so the order here must stay the plan's.
    Json children = Json::array();
    for (std::size_t i = 0; i < spots.size(); ++i) {
        children.push_back({{"name", "Spot" + std::to_string(i + 1)},
                            {"transform", {{"position", world(spots[i])}}},
                            {"components", Json::array({component("SphereCollider", {{"mRadius", 0.5},
                                                                                      {"mIsTrigger", true}})})}});
    }
    return {{"name", "FieldObj"}, {"children", std::move(children)}};
}

}  // namespace

// The blocks, toys, items and stars keep the order they have in the plan.
std::string writeScene(const StagePlan& plan) {
    Json objects = Json::array({worldObject(plan.stage),
                                {{"name", "QualitySetter"},
                                 {"components", Json::array({component("QualitySetter", {{"TempQuality", 3}})})}},
                                cameraRig(), ball()});
    for (const Block& b : plan.blocks) objects.push_back(block(b));
    objects.push_back(hell(plan.length));
    for (std::size_t i = 0; i < plan.pools.size(); ++i) objects.push_back(pool(plan.pools[i], int(i + 1)));
    for (const ToyPlacement& t : plan.toys) objects.push_back(toy(t));
    for (const ItemPlacement& i : plan.items) objects.push_back(item(i));
    for (const GoalPlacement& g : plan.stars) objects.push_back(star(g));
    // A plan without spots gets no "FieldObj" object at all, rather than one with no children.
    if (!plan.shuffleSpots.empty()) objects.push_back(shuffleSpots(plan.shuffleSpots));
    objects.push_back(
        {{"template", "Backdrop"}, {"name", "Backdrop"}, {"transform", {{"position", world(plan.backdrop)}}}});
    return Json{{"objects", std::move(objects)}}.dump(2) + "\n";
}

}  // namespace stages
