/*
 * Checks the calendar arithmetic first and then the clock built on it. Dates convert to day
 * numbers counted from 1 January 1970 and date-times to ticks of 100 ns, both negative before that
 * day. LocalClock is static and shared by the whole program: it either follows the system or holds
 * a set reading that moves only through set and advance.
 */
#include "engine/base/local_clock.h"

#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

namespace engine {
namespace {

// The set reading outlives a test, so the fixture returns to the system clock afterwards, even
// when an ASSERT ends the test early.
class LocalClockTest : public ::testing::Test {
protected:
    void TearDown() override { LocalClock::useSystem(); }
};

// Century years are leap years only when 400 divides them, hence 1900 and 2100 with 28 days
// against 2000 and 2400 with 29. A month outside 1 to 12 has 0 days.
TEST(Calendar, LeapYearsAndMonthLengths) {
    struct Case {
        int year, month, days;
    };
    const Case cases[] = {
        {2024, 2, 29}, {2023, 2, 28}, {1900, 2, 28}, {2000, 2, 29}, {2100, 2, 28},
        {2400, 2, 29}, {2023, 4, 30}, {2023, 12, 31}, {2023, 0, 0},  {2023, 13, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(daysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

TEST(Calendar, DaysFromCivilAndBack) {
    struct Case {
        LocalDate date;
        std::int64_t days;
    };
    // Day 59 is 1 March 1970, after 31 and 28 days.
    const Case cases[] = {
        {{1970, 1, 1}, 0},        {{1969, 12, 31}, -1},     {{1970, 3, 1}, 59},
        {{2000, 2, 29}, 11016},   {{2000, 3, 1}, 11017},    {{2024, 2, 29}, 19782},
        {{2024, 3, 1}, 19783},    {{2023, 12, 31}, 19722},  {{1900, 3, 1}, -25508},
        {{1600, 2, 29}, -135081}, {{9999, 12, 31}, 2932896}, {{1, 1, 1}, -719162},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(daysFromCivil(c.date.year, c.date.month, c.date.day), c.days)
            << c.date.year << "-" << c.date.month << "-" << c.date.day;
        EXPECT_EQ(civilFromDays(c.days), c.date) << c.days;
    }
    // Every day of a span across two leap days and a century rule follows the last.
    LocalDate previous = civilFromDays(daysFromCivil(1895, 12, 31));
    // The span holds the leap days of 1896 and 1904 and the missing one of 1900. ASSERT stops at
    // the first bad day, since a single slip would otherwise be reported for thousands of days.
    for (std::int64_t d = daysFromCivil(1896, 1, 1); d <= daysFromCivil(1905, 1, 1); ++d) {
        const LocalDate date = civilFromDays(d);
        const bool nextDay = date.year == previous.year && date.month == previous.month && date.day == previous.day + 1;
        const bool nextMonth = date.day == 1 && previous.day == daysInMonth(previous.year, previous.month) &&
                               (date.month == previous.month + 1 || (date.month == 1 && date.year == previous.year + 1));
        ASSERT_TRUE(nextDay || nextMonth) << date.year << "-" << date.month << "-" << date.day;
        ASSERT_EQ(daysFromCivil(date.year, date.month, date.day), d);
        previous = date;
    }
}

TEST(Calendar, DateTimeTicksRoundTripBeforeAndAfterTheEpoch) {
    const LocalDateTime cases[] = {
        {1970, 1, 1, 0, 0, 0, 0},
        {1969, 12, 31, 23, 59, 59, 9'999'999},
        {2024, 2, 29, 23, 59, 59, 1},
        {2038, 1, 19, 3, 14, 8, 5'000'000},
    };
    for (const LocalDateTime& dt : cases) EXPECT_EQ(dateTimeFromTicks(ticksFromDateTime(dt)), dt) << dt.year;
    // The last tick before the epoch is -1. Splitting it into fields has to round down, because
    // division that truncates towards zero would land on day 0.
    EXPECT_EQ(ticksFromDateTime({1969, 12, 31, 23, 59, 59, 9'999'999}), -1);
    EXPECT_EQ(ticksFromDateTime({2024, 3, 1, 9, 30, 15, 0}), (19783LL * 86400 + 9 * 3600 + 30 * 60 + 15) * 10'000'000);
}

TEST_F(LocalClockTest, SetClockHoldsStillAndGoesBackwards) {
    LocalClock::set(LocalDateTime{2024, 2, 29, 23, 59, 59, 0});
    EXPECT_FALSE(LocalClock::usingSystem());
    EXPECT_EQ(LocalClock::today(), (LocalDate{2024, 2, 29}));
    EXPECT_EQ(LocalClock::nowSeconds(), LocalClock::nowSeconds());

    // 1.5 s after 23:59:59 on 29 February crosses second, day and month together and leaves half a
    // second, which is 5,000,000 ticks.
    LocalClock::advance(1.5);
    EXPECT_EQ(LocalClock::now(), (LocalDateTime{2024, 3, 1, 0, 0, 0, 5'000'000}));

    // Going back from March 2024 to March 2023 takes 366 days, since 29 February 2024 lies
    // between.
    LocalClock::set(LocalClock::nowSeconds() - 86400.0 * 366);
    EXPECT_EQ(LocalClock::now(), (LocalDateTime{2023, 3, 1, 0, 0, 0, 5'000'000}));

    LocalClock::set(0.0000001);
    EXPECT_EQ(LocalClock::nowTicks(), 1);
    EXPECT_EQ(LocalClock::nowSeconds(), 1e-7);
    LocalClock::set(-0.5);
    EXPECT_EQ(LocalClock::now(), (LocalDateTime{1969, 12, 31, 23, 59, 59, 5'000'000}));
}

TEST_F(LocalClockTest, RejectsImpossibleSettingsAndKeepsTheReading) {
    LocalClock::set(1000.0);
    // Capturing starts after the valid set, so the five warnings match the five refused calls: a
    // missing leap day, hour 24, a huge value, NaN and a huge advance.
    LogCapture log;
    LocalClock::set(LocalDateTime{2023, 2, 29, 12, 0, 0, 0});
    LocalClock::set(LocalDateTime{2023, 1, 1, 24, 0, 0, 0});
    LocalClock::set(1e300);
    LocalClock::set(std::nan(""));
    LocalClock::advance(1e300);
    EXPECT_EQ(log.count(LogLevel::Warning), 5);
    EXPECT_TRUE(log.contains("[LocalClock] 2023-2-29 12:0:0 is not a date and time"));
    EXPECT_EQ(LocalClock::nowSeconds(), 1000.0);
}

TEST_F(LocalClockTest, SystemClockReadsTheLocalCalendar) {
    // Starts from a set reading so that useSystem has something to undo.
    LocalClock::set(0.0);
    LocalClock::useSystem();
    EXPECT_TRUE(LocalClock::usingSystem());
    const double before = LocalClock::nowSeconds();
    const LocalDateTime now = LocalClock::now();
    // Local wall time as fields, with no zone correction: compare with the C library's own view.
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // The C library counts years from 1900 and months from 0.
    const double expected = static_cast<double>(daysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday)) *
                                86400.0 +
                            local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
    EXPECT_NEAR(before, expected, 5.0);
    EXPECT_GE(now.year, 2024);
    EXPECT_GE(LocalClock::nowSeconds(), before);
}

TEST_F(LocalClockTest, SystemReadingIsAheadOfUtcByTheZoneOffset) {
    const char* oldZone = std::getenv("TZ");
    // Copied into a string because setenv may overwrite the memory that getenv points to.
    const std::string restore = oldZone ? oldZone : "";
    setenv("TZ", "XXX-9", 1);  // POSIX spelling of nine hours east of UTC, no daylight saving
    tzset();
    const double utc = static_cast<double>(std::time(nullptr));
    const double local = LocalClock::nowSeconds();
    // The old zone is put back before the check, and a variable that was unset is removed again,
    // since an empty TZ is not the same as none.
    if (oldZone) {
        setenv("TZ", restore.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    // The C library keeps the zone it read last, so it must be told to read the variable again.
    tzset();
    EXPECT_NEAR(local - utc, 9 * 3600.0, 2.0);
}

}  // namespace
}  // namespace engine
