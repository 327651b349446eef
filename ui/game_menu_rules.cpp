/*
 * Decides the menu's entries, the effect of an answer and the next value of a setting, from
 * arguments alone. mainAction reads an answer as a position in the mainEntries list, so the order
 * of those lists and its cases must change together. Text and step agree on odd stored values: a
 * switch at 2 reads as on and toggles to 0.
 */
#include "ui/game_menu_rules.h"

namespace tw::GameMenuRules {

std::vector<std::int32_t> mainEntries(Place place) {
    switch (place) {
    case Place::Home: return {6002, 6010, 6052, 6004};
    case Place::Tutorial: return {6000, 6001, 6002, 6010, 6052};
    case Place::Event: return {6000, 6100, 6002, 6010, 6052, 6003};
    case Place::Stage: break;
    }
    return {6000, 6001, 6002, 6010, 6052, 6003};
}

std::vector<std::int32_t> streamingEntries() { return {6050, 6051}; }

std::vector<std::int32_t> settingsEntries() { return {6011, 6012, 6013, 6014, 6015, 6016}; }

Action mainAction(Place place, int answer) {
    if (answer == cCloseAnswer) return Action::Close;
    // Home lacks the first two entries, so its answer 0 becomes 2, Streaming. The close answer is
    // tested first because 99 + 2 would end in Reopen.
    if (place == Place::Home) answer += 2;
    switch (answer) {
    case 0: return Action::PutBack;
    case 1: return Action::Retry;
    case 2: return Action::Streaming;
    case 3: return Action::Settings;
    case 4: return Action::Guide;
    case 5: return place == Place::Home ? Action::Title : Action::GiveUp;
    default: return Action::Reopen;
    }
}

bool showsBell(Place place, int routeLength) { return place == Place::Stage && routeLength >= 3; }

// Routes shorter than 3 allow a retry without bells; from 3 on, an ordinary stage needs one and an
// event stage is refused whatever the count.
bool retryAllowed(bool eventStage, int bells, int routeLength) {
    return (!eventStage && bells > 0) || routeLength < 3;
}

bool outsideBand(float centredY, float halfHeight) { return centredY < -halfHeight || centredY > halfHeight; }

std::int32_t toggled(std::int32_t value) { return value >= 1 ? 0 : 1; }

std::int32_t nextShadow(std::int32_t level) { return level >= 0 && level < 2 ? level + 1 : 0; }

std::int32_t switchText(std::int32_t value) { return value <= 0 ? 6021 : 6020; }

std::int32_t shadowText(std::int32_t level) { return 6022 + (level >= 0 && level <= 2 ? level : 0); }

std::int32_t shootStyleText(bool oldStyle) { return oldStyle ? 6026 : 6025; }

std::string_view placeName(Place place) {
    switch (place) {
    case Place::Home: return "home";
    case Place::Tutorial: return "tutorial";
    case Place::Event: return "event";
    case Place::Stage: break;
    }
    return "stage";
}

}  // namespace tw::GameMenuRules
