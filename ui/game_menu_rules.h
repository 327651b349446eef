#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// What the game menu offers where, what an answer does, when a retry is
// allowed and how the settings step. Message ids name the entries.
namespace tw::GameMenuRules {

constexpr int cCloseAnswer = 99;  // the panel's close button, the back key or a tap outside

enum class Place { Home, Tutorial, Event, Stage };

enum class Action { PutBack, Retry, Streaming, Settings, Guide, GiveUp, Title, Close, Reopen };

std::vector<std::int32_t> mainEntries(Place place);
std::vector<std::int32_t> streamingEntries();
std::vector<std::int32_t> settingsEntries();

// The home hub's four entries act as answers 2 to 5.
Action mainAction(Place place, int answer);
// The bell badge shows beside the retry entry of an ordinary stage from a
// route's third stage on.
bool showsBell(Place place, int routeLength);
bool retryAllowed(bool eventStage, int bells, int routeLength);
// A tap at c (reference units from the screen centre) outside the panel's band.
bool outsideBand(float centredY, float halfHeight);

// "On when 1 or more": a stored 2 or -1 must still switch.
std::int32_t toggled(std::int32_t value);
// 0, 1, 2, 0; a stored level outside them starts again at 0.
std::int32_t nextShadow(std::int32_t level);

// The value text ids beside each setting.
std::int32_t switchText(std::int32_t value);
std::int32_t shadowText(std::int32_t level);
std::int32_t shootStyleText(bool oldStyle);

std::string_view placeName(Place place);

}  // namespace tw::GameMenuRules
