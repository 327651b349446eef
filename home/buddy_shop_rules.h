#pragma once

#include <cstdint>
#include <string_view>

namespace tw {

class SequenceData;

// What the buddy keeper decides without the scene: which greeting a visit
// gets, whether the app is older than the server's, and the hourly draw's
// pause. Plain functions of the save, the clock and the shared generator.
namespace BuddyShopRules {

inline constexpr std::uint64_t cIntroduced = 0x800;
inline constexpr std::uint64_t cTreePlanted = 0x2000;
inline constexpr std::uint64_t cRated = 0x20000;
inline constexpr std::uint64_t cGiftGiven = 0x10000000;
inline constexpr std::uint64_t cLastHintGiven = 0x8000000;
inline constexpr int cDrawPrice = 100;
inline constexpr double cHourlyPause = 3600.0;  // seconds between two hourly draws
inline constexpr int cHintPercent = 30;
inline constexpr int cGiftMoondust = 100;

enum class Greeting { Scout, Rating, UpdateNotice, Gift, Hint, None };

// The first rule that applies. Only when every earlier rule passes is the
// hint chance rolled, so a visit draws from the generator at most once.
Greeting greeting(const SequenceData& data, int scoutPreset, bool goToScout, bool newerVersion);

// The hint a visit gives, 0..3, the first whose bit is clear; -1 for none.
int hintToGive(const SequenceData& data);

// The app's version text as the server counts versions: the decimal times
// 100 to the nearest, halves to even; 0 for text that does not read.
std::int32_t versionNumber(std::string_view versionText);
bool isOlderThan(std::string_view versionText, std::int32_t latestVersion);

// Elapsed is now minus the last hourly draw, in seconds; negative when the
// clock was set back.
bool isHourlyReady(double elapsed);
// Whole minutes still to wait, rounded up in single precision.
int minutesLeft(double elapsed);

}  // namespace BuddyShopRules
}  // namespace tw
