/*
 * Answers, mostly from a stage's number alone, what the planner needs to lay it out: the toys of
 * its theme, the stages its goals lead to, its length, its difficulty and its scene folder. The
 * number ranges give the list of stages and the difficulty, while the route table gives the
 * successors and, through the longest path to a stage, its length. The table, the theme rules and
 * the generated list are built on first use and kept for the whole run, so the references and
 * spans handed out stay valid.
 */
#include "tools/stages/stage_rules.h"

#include "online/bundles/bundle_manager.h"
#include "stage/stage_manager.h"
#include "stage/stage_route_table.h"

#include <algorithm>
#include <array>
#include <map>

namespace stages {
namespace {

// Both ends belong to the range. difficulty() divides by last - first, so a range needs at least
// two numbers.
struct NumberRange {
    int first;
    int last;
};

// In the order the adventure opens them; the tutorial stands apart.
constexpr std::array<NumberRange, 10> cRanges{{{1, 37},
                                              {40, 59},
                                              {65, 79},
                                              {80, 99},
                                              {100, 119},
                                              {120, 140},
                                              {200, 209},
                                              {210, 222},
                                              {300, 320},
                                              {1000, 1010}}};
// listGenerated() leaves these numbers out. 75 is the one entry that cProvenByHand lacks.
constexpr std::array<int, 9> cHandAuthored{1, 2, 3, 12, 13, 75, 80, 300, 1001};
// Not the boss's stage, whose goal comes with the boss's defeat.
constexpr std::array<int, 8> cProvenByHand{1, 2, 3, 12, 13, 80, 300, 1001};
constexpr int cFirstLesson = 1001;  // the prologue's, which the lessons follow
// Also what ends routeDepth() should the table hold a cycle: depths around it stop growing here.
constexpr int cDeepest = 400;       // more goals than any route has
constexpr float cDeepestLength = 50.0f;  // goals from home to the longest stages

constexpr float cShortest = 38.0f;  // as long as the hand-made stages that open the map
constexpr float cLongest = 52.0f;  // four full shots, with a toy's help
constexpr float cTutorialShortest = 12.0f;
constexpr float cTutorialLongest = 22.0f;

// Null for a number in a gap between ranges, such as 38 or 60.
const NumberRange* rangeOf(int stage) {
    for (const NumberRange& r : cRanges) {
        if (stage >= r.first && stage <= r.last) return &r;
    }
    return nullptr;
}

std::vector<int> listGenerated() {
    std::vector<int> stages;
    for (const NumberRange& r : cRanges) {
        for (int s = r.first; s <= r.last; ++s) {
            if (!isHandAuthored(s)) stages.push_back(s);
        }
    }
    return stages;
}

// Loaded at the first call, then shared by nextStages() and routeDepth().
const tw::StageRouteTable& routes() {
    static const tw::StageRouteTable cRoutes = tw::StageRouteTable::load();
    return cRoutes;
}

// The most goals from `from` to `stage` along the table's routes; 0 when
// it is not reached.
int routeDepth(int from, int stage) {
    // The longest depth found so far for each stage reached. `from` gets no entry, so its own
    // depth comes out as 0, the same as for a stage not reached.
    std::map<int, int> depth;
    std::vector<std::pair<int, int>> open{{from, 0}};
    // Longest paths in a table without cycles: relax until nothing grows.
    while (!open.empty()) {
        // Copied, not bound by reference: pop_back() would leave a reference dangling.
        const auto [at, d] = open.back();
        open.pop_back();
        const tw::StageRouteTable::Stage* row = routes().find(at);
        if (!row) continue;
        for (const std::int32_t next : row->next) {
            // Links back to home or to the starting stage would close a loop and make depths grow
            // without meaning.
            if (next == tw::StageManager::cHomeStage || next == from) continue;
            int& known = depth[next];
            // A stage goes back on the stack whenever a longer path to it turns up, so that its
            // successors grow too. With A leading to B and C, and B to C, C is first noted at 1,
            // then raised to 2 through B and expanded again. An entry gone stale is harmless, as
            // its smaller depth raises nothing.
            if (d + 1 > known && d + 1 <= cDeepest) {
                known = d + 1;
                open.emplace_back(next, d + 1);
            }
        }
    }
    const auto found = depth.find(stage);
    return found == depth.end() ? 0 : found->second;
}

}  // namespace

// planStage() picks from onRoute modulo its size, starting one further on at each attempt, so that
// list must not be empty and its order decides which toy leads. A theme without a case of its own
// gets cBlueSky.
const ThemeRule& themeRule(tw::StageTheme theme) {
    using enum ToyKind;
    using enum tw::StageTheme;
    static const ThemeRule cCity{.onRoute = {ForcePad}, .aside = {}};
    static const ThemeRule cBlueSky{.onRoute = {Cannon, ForcePad, BezierRail}, .aside = {Candle}};
    static const ThemeRule cSunshine{.onRoute = {BezierRail, Cannon, RailPair}, .aside = {Lift}, .slopes = true};
    static const ThemeRule cForest{.onRoute = {RailPair, Candle, ForcePad}, .aside = {Lift}};
    static const ThemeRule cCanyon{.onRoute = {RailPair, Cannon, Activator}, .aside = {Lift}, .slopes = true};
    static const ThemeRule cBeach{.onRoute = {Cannon, ForcePad, BezierRail}, .aside = {Boat}, .water = true};
    static const ThemeRule cHarbor{.onRoute = {Cannon, Activator, RailPair}, .aside = {Boat}, .water = true};
    static const ThemeRule cSweet{.onRoute = {BezierRail, ForcePad, Cannon}, .aside = {Candle}};
    static const ThemeRule cHalloween{.onRoute = {Activator, Candle, ForcePad}, .aside = {Candle}};
    static const ThemeRule cSnow{.onRoute = {Cannon, ForcePad, RailPair}, .aside = {Lift}, .slopes = true};
    static const ThemeRule cMiyako{.onRoute = {RailPair, BezierRail, Activator},
                                   .aside = {Candle},
                                   .water = true,
                                   .starGround = true};
    switch (theme) {
    case CityOfBeginning: return cCity;
    case SunshineHill: return cSunshine;
    case SingingForest: return cForest;
    case CanyonOfAdventure: return cCanyon;
    case BreezyBeach: return cBeach;
    case Harbor: return cHarbor;
    case Sweetland: return cSweet;
    case Halloween: return cHalloween;
    case Snowland: return cSnow;
    case Miyako: return cMiyako;
    default: return cBlueSky;
    }
}

std::span<const int> generatedStages() {
    static const std::vector<int> cStages = listGenerated();
    return cStages;
}

std::span<const int> provenByHand() { return cProvenByHand; }

bool isHandAuthored(int stage) {
    return std::find(cHandAuthored.begin(), cHandAuthored.end(), stage) != cHandAuthored.end();
}

bool isTutorial(int stage) { return tw::StageManager::GetStageTheme(stage) == tw::StageTheme::CityOfBeginning; }

// Never empty, since planStage() takes the front as its first star's goal: a stage without a row
// or without goals leads home.
std::vector<int> nextStages(int stage) {
    const tw::StageRouteTable::Stage* row = routes().find(stage);
    if (!row || row->next.empty()) return {tw::StageManager::cHomeStage};
    return {row->next.begin(), row->next.end()};
}

// Lessons grow from 12 by one unit per goal after the first lesson: depth 5 gives 17. Other stages
// grow from 38 to 52 over 50 goals and then stay there: depth 25 gives 38 + 14 * 25 / 50 = 45. A
// stage no route reaches has depth 0 and so the shortest length.
float routeLength(int stage) {
    if (isTutorial(stage)) {
        const float depth = float(routeDepth(cFirstLesson, stage));
        return cTutorialShortest + (cTutorialLongest - cTutorialShortest) * depth / 10.0f;
    }
    const float depth = float(routeDepth(tw::StageManager::cHomeStage, stage));
    return cShortest + (cLongest - cShortest) * std::min(depth, cDeepestLength) / cDeepestLength;
}

// Stage 19 of the range 1 to 37 gives 18 / 36 = 0.5. A number outside the ranges counts as
// easiest.
float difficulty(int stage) {
    const NumberRange* range = rangeOf(stage);
    if (!range) return 0.0f;
    return float(stage - range->first) / float(range->last - range->first);
}

const char* toyTemplate(ToyKind kind) {
    switch (kind) {
    case ToyKind::Cannon: return "Cannon";
    case ToyKind::ForcePad: return "ForcePad";
    case ToyKind::BezierRail: return "BezierRail";
    case ToyKind::RailPair: return "RailPair";
    case ToyKind::Activator: return "Activator";
    case ToyKind::Candle: return "Candle";
    case ToyKind::Boat: return "Boat";
    case ToyKind::Lift: return "Lift";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new kind lacks its case.
    return "Cannon";
}

// A theme that belongs to no bundle keeps its scenes in the plain folder.
std::string sceneFolder(int stage) {
    const tw::BundleID bundle = tw::StageManager::Theme2BundleID(tw::StageManager::GetStageTheme(stage));
    if (bundle == tw::BundleID::Invalid) return "scenes";
    return "bundles/" + tw::BundleManager::getBundleName(bundle) + "/scenes";
}

}  // namespace stages
