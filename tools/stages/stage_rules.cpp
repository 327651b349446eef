#include "tools/stages/stage_rules.h"

#include "stage/stage_manager.h"

#include <algorithm>
#include <array>

namespace stages {
namespace {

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
constexpr std::array<int, 9> cHandAuthored{1, 2, 3, 12, 13, 75, 80, 300, 1001};
// The bundle stages among them wait for the content server, the two lesson
// stages have no goal.
constexpr std::array<int, 4> cProvenByHand{1, 2, 3, 1001};
// Stages whose goal leads home, ending a route.
constexpr std::array<int, 9> cEndStages{17, 25, 30, 34, 59, 75, 89, 119, 222};

constexpr float cShortest = 38.0f;  // as long as the hand-made stages that open the map
constexpr float cLongest = 52.0f;  // four full shots, with a toy's help
constexpr float cTutorialShortest = 12.0f;
constexpr float cTutorialLongest = 22.0f;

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

// The stage's place among all non-tutorial stages, 0 to 1.
float adventureOrder(int stage) {
    int before = 0;
    int total = 0;
    for (const NumberRange& r : cRanges) {
        if (r.first == 1000) continue;
        for (int s = r.first; s <= r.last; ++s) {
            if (s < stage) ++before;
            ++total;
        }
    }
    return float(before) / float(total - 1);
}

}  // namespace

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
    static const ThemeRule cMiyako{.onRoute = {RailPair, BezierRail, Activator}, .aside = {Candle}, .water = true};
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

int nextStage(int stage) {
    const NumberRange* range = rangeOf(stage);
    const bool ends = std::find(cEndStages.begin(), cEndStages.end(), stage) != cEndStages.end();
    if (!range || ends || stage == range->last) return tw::StageManager::cHomeStage;
    return stage + 1;
}

float routeLength(int stage) {
    if (isTutorial(stage)) {
        return cTutorialShortest + (cTutorialLongest - cTutorialShortest) * float(stage - 1000) / 10.0f;
    }
    return cShortest + (cLongest - cShortest) * adventureOrder(stage);
}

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
    return "Cannon";
}

}  // namespace stages
