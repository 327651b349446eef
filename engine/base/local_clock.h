#pragma once

#include <cstdint>

namespace engine {

struct LocalDate {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    friend bool operator==(const LocalDate&, const LocalDate&) = default;
};

struct LocalDateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int subsecondTicks = 0;  // 100 ns units, 0..9,999,999
    LocalDate date() const { return {year, month, day}; }
    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// Proleptic Gregorian calendar, any year; day 0 is 1970-01-01.
bool isLeapYear(int year);
int daysInMonth(int year, int month);
// Expects a real date (see daysInMonth); LocalClock::set checks for callers.
std::int64_t daysFromCivil(int year, int month, int day);
LocalDate civilFromDays(std::int64_t days);

// Ticks of 100 ns since 1970-01-01 00:00:00 of the same calendar.
std::int64_t ticksFromDateTime(const LocalDateTime& dateTime);
LocalDateTime dateTimeFromTicks(std::int64_t ticks);

// The local wall clock, the only one the game reads. Its count is the local
// calendar date and time taken as if it were UTC: local 2024-03-01 09:00
// reads the same in every time zone, so day changes follow the player's
// calendar. Until set it follows the system clock; once set (also backwards)
// it stays still until set again, advanced, or returned to the system clock.
class LocalClock {
public:
    static constexpr std::int64_t cTicksPerSecond = 10'000'000;

    static std::int64_t nowTicks();
    static double nowSeconds();  // nowTicks in seconds
    static LocalDateTime now();
    static LocalDate today();

    static void set(double seconds);
    static void set(const LocalDateTime& dateTime);
    static void advance(double seconds);  // from the current reading, system or set
    static void useSystem();
    static bool usingSystem();
};

}  // namespace engine
