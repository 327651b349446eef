/*
 * Keeps one optional tick count for the whole program: while it is empty each reading converts the
 * system's local time, and once filled that value is returned unchanged. Both ways use the same
 * calendar conversions, which pass through a day number counted from 1970-01-01. Setting and
 * advancing check their input first and leave the clock untouched when they refuse it. The shared
 * value has no lock, so calls from several threads need outside ordering.
 */
#include "engine/base/local_clock.h"

#include "engine/base/log.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace engine {
namespace {

constexpr std::int64_t cTicksPerDay = 86400 * LocalClock::cTicksPerSecond;
// About 9,500 years either side of 1970: far past any real date, and sums of
// two readings stay clear of int64 overflow.
constexpr std::int64_t cMaxAbsTicks = 3'000'000'000'000'000'000;

// Empty means the system clock is followed. Being a function's static, it is ready even for calls
// made during static initialization.
std::optional<std::int64_t>& setTicks() {
    static std::optional<std::int64_t> ticks;
    return ticks;
}

// Rounds towards minus infinity where plain division rounds towards zero: floorDiv(-1, 400) is -1,
// not 0. Dates before 1970 and years before 0 depend on this.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

std::int64_t systemLocalTicks() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // Floored so that the fraction left over is never negative, even before 1970.
    const auto wholeSeconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
    const std::time_t seconds = static_cast<std::time_t>(wholeSeconds.count());
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        Log::error("[LocalClock] the system has no local time; reading UTC");
        gmtime_r(&seconds, &local);
    }
    // Built from the local calendar fields, not from the epoch count, so the time zone offset is
    // already in the resulting ticks.
    const LocalDateTime dateTime{
        .year = local.tm_year + 1900,
        .month = local.tm_mon + 1,
        .day = local.tm_mday,
        .hour = local.tm_hour,
        .minute = local.tm_min,
        .second = std::min(local.tm_sec, 59),  // a leap second reads as its minute's last
        .subsecondTicks = static_cast<int>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch - wholeSeconds).count() / 100),
    };
    return ticksFromDateTime(dateTime);
}

std::optional<std::int64_t> ticksFromSeconds(double seconds) {
    const double ticks = std::round(seconds * static_cast<double>(LocalClock::cTicksPerSecond));
    // Tested before the cast, as converting an out-of-range double to int64 is undefined. The
    // negated form also turns away NaN and infinity.
    if (!(std::fabs(ticks) <= static_cast<double>(cMaxAbsTicks))) return std::nullopt;
    return static_cast<std::int64_t>(ticks);
}

// The day is checked against its own month, so 2023-02-29 fails and 2024-02-29 passes. The year
// limits also keep the resulting ticks within cMaxAbsTicks.
bool isRealDateTime(const LocalDateTime& dt) {
    return dt.year >= 1 && dt.year <= 9999 && dt.month >= 1 && dt.month <= 12 && dt.day >= 1 &&
           dt.day <= daysInMonth(dt.year, dt.month) && dt.hour >= 0 && dt.hour < 24 && dt.minute >= 0 &&
           dt.minute < 60 && dt.second >= 0 && dt.second < 60 && dt.subsecondTicks >= 0 &&
           dt.subsecondTicks < LocalClock::cTicksPerSecond;
}

}  // namespace

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    constexpr int cDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : cDays[month - 1];
}

// Howard Hinnant's algorithms: years start on 1 March so the leap day is last.
std::int64_t daysFromCivil(int year, int month, int day) {
    // January and February count towards the previous year, which puts the leap day at the end of
    // a March-based year.
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2);
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yearOfEra = y - era * 400;
    // Months from March on repeat in groups of five with 153 days, so the integer formula gives
    // the days before a month: 0 for March, 31 for April.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era is 400 years, or 146097 days; the last term makes 1970-01-01 day 0. For 2024-03-01:
    // era 5, day 8766 of the era, 730485 + 8766 - 719468 = 19783.
    return era * 146097 + dayOfEra - 719468;
}

LocalDate civilFromDays(std::int64_t days) {
    const std::int64_t z = days + 719468;
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t dayOfEra = z - era * 146097;
    // Takes out the leap days passed so far, so that dividing by 365 gives whole years. The last
    // term matters on an era's final day: without it day 146096 would give year 400 instead of
    // 399.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
    return {year, month, day};
}

std::int64_t ticksFromDateTime(const LocalDateTime& dt) {
    const std::int64_t secondOfDay = dt.hour * 3600 + dt.minute * 60 + dt.second;
    return daysFromCivil(dt.year, dt.month, dt.day) * cTicksPerDay + secondOfDay * LocalClock::cTicksPerSecond +
           dt.subsecondTicks;
}

LocalDateTime dateTimeFromTicks(std::int64_t ticks) {
    // Floored so that the tick of the day stays non-negative: tick -1 is day -1 with
    // 863,999,999,999 ticks, which reads 1969-12-31 23:59:59 and 9,999,999 subsecond ticks.
    const std::int64_t days = floorDiv(ticks, cTicksPerDay);
    const std::int64_t tickOfDay = ticks - days * cTicksPerDay;
    const std::int64_t secondOfDay = tickOfDay / LocalClock::cTicksPerSecond;
    const LocalDate date = civilFromDays(days);
    return {
        .year = date.year,
        .month = date.month,
        .day = date.day,
        .hour = static_cast<int>(secondOfDay / 3600),
        .minute = static_cast<int>(secondOfDay / 60 % 60),
        .second = static_cast<int>(secondOfDay % 60),
        .subsecondTicks = static_cast<int>(tickOfDay % LocalClock::cTicksPerSecond),
    };
}

std::int64_t LocalClock::nowTicks() { return setTicks() ? *setTicks() : systemLocalTicks(); }

// For present-day dates a double resolves about 0.24 microseconds here, coarser than one tick; use
// nowTicks where exact equality matters.
double LocalClock::nowSeconds() { return static_cast<double>(nowTicks()) / static_cast<double>(cTicksPerSecond); }

LocalDateTime LocalClock::now() { return dateTimeFromTicks(nowTicks()); }

LocalDate LocalClock::today() { return now().date(); }

void LocalClock::set(double seconds) {
    const std::optional<std::int64_t> ticks = ticksFromSeconds(seconds);
    if (!ticks) {
        Log::warning("[LocalClock] cannot set the clock to " + std::to_string(seconds) + " s; left as it was");
        return;
    }
    setTicks() = *ticks;
}

void LocalClock::set(const LocalDateTime& dt) {
    if (!isRealDateTime(dt)) {
        Log::warning("[LocalClock] " + std::to_string(dt.year) + "-" + std::to_string(dt.month) + "-" +
                     std::to_string(dt.day) + " " + std::to_string(dt.hour) + ":" + std::to_string(dt.minute) +
                     ":" + std::to_string(dt.second) + " is not a date and time; left as it was");
        return;
    }
    setTicks() = ticksFromDateTime(dt);
}

void LocalClock::advance(double seconds) {
    const std::optional<std::int64_t> ticks = ticksFromSeconds(seconds);
    // Read once, so the check and the stored result use the same moment even while the system
    // clock runs.
    const std::int64_t from = nowTicks();
    if (!ticks || std::abs(from + *ticks) > cMaxAbsTicks) {
        Log::warning("[LocalClock] cannot advance the clock by " + std::to_string(seconds) + " s; left as it was");
        return;
    }
    // Storing a value stops the clock here, even if it was following the system until now.
    setTicks() = from + *ticks;
}

void LocalClock::useSystem() { setTicks().reset(); }

bool LocalClock::usingSystem() { return !setTicks().has_value(); }

}  // namespace engine
