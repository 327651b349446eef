/*
 * Checks when a scheduled notification counts as pending, how many may be pending together and
 * what a repeated code does. Scheduling stores an entry, and pending is judged by comparing its
 * due time with LocalClock. The clock is pinned to a fixed start and moved by hand, so no test
 * waits; the fixture returns it to system time afterwards.
 */
#include "engine/platform/local_notifications.h"

#include "engine/base/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr LocalDateTime cStart{2024, 3, 1, 9, 0, 0, 0};

class LocalNotificationsTest : public ::testing::Test {
protected:
    LocalNotificationsTest() {
        LocalNotifications::reset();
        LocalClock::set(cStart);
    }
    ~LocalNotificationsTest() override {
        LocalNotifications::reset();
        LocalClock::useSystem();
    }
};

TEST_F(LocalNotificationsTest, PendingUntilTheLocalClockReachesTheDueTime) {
    LocalNotifications::setNotification("Tiddlewhirl", "Bonus ready", 3600, 0);
    ASSERT_EQ(LocalNotifications::scheduled().size(), 1u);
    const ScheduledNotification& n = LocalNotifications::scheduled()[0];
    EXPECT_EQ(n.title, "Tiddlewhirl");
    EXPECT_EQ(n.message, "Bonus ready");
    EXPECT_EQ(n.code, 0);
    EXPECT_EQ(n.due(), (LocalDateTime{2024, 3, 1, 10, 0, 0, 0}));

    EXPECT_TRUE(LocalNotifications::hasPendingIntent(0));
    EXPECT_FALSE(LocalNotifications::hasPendingIntent(1));
    // The limit is exact: one second before the hour is up it is pending, at 3600 seconds it no
    // longer is.
    LocalClock::advance(3599);
    EXPECT_TRUE(LocalNotifications::hasPendingIntent(0));
    LocalClock::advance(1);
    EXPECT_FALSE(LocalNotifications::hasPendingIntent(0));
}

TEST_F(LocalNotificationsTest, AtMostFivePendingCodesAndASameCodeReplaces) {
    // Fills the codes 0 to 4, which makes code 5 the first one over the limit.
    for (int code = 0; code < LocalNotifications::cMaxPending; ++code) {
        LocalNotifications::setNotification("t", "m", 10800, code);
    }
    LogCapture log;
    LocalNotifications::setNotification("t", "sixth", 10800, 5);
    EXPECT_FALSE(LocalNotifications::hasPendingIntent(5));
    EXPECT_TRUE(log.contains("[LocalNotifications] code 5 refused: 5 notifications are already pending"));

    LocalNotifications::setNotification("t", "sooner", 60, 2);  // replaces, so not refused
    // Five first entries plus the replacement: the replaced entry stays in the list, and the
    // refused one was never added.
    EXPECT_EQ(LocalNotifications::scheduled().size(), 6u);
    LocalClock::advance(60);
    EXPECT_FALSE(LocalNotifications::hasPendingIntent(2));  // the replacement's due time counts
    // Code 2 has come due, which leaves four pending and room for code 5.
    LocalNotifications::setNotification("t", "now fits", 60, 5);
    EXPECT_TRUE(LocalNotifications::hasPendingIntent(5));
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
}

TEST_F(LocalNotificationsTest, NegativeDelayIsDueAtOnce) {
    LogCapture log;
    LocalNotifications::setNotification("t", "m", -5, 1);
    ASSERT_EQ(LocalNotifications::scheduled().size(), 1u);
    // The delay is raised from -5 to 0, so the entry is recorded, due at the start time and never
    // pending.
    EXPECT_EQ(LocalNotifications::scheduled()[0].delaySeconds, 0);
    EXPECT_EQ(LocalNotifications::scheduled()[0].due(), cStart);
    EXPECT_FALSE(LocalNotifications::hasPendingIntent(1));
    EXPECT_TRUE(log.contains("[LocalNotifications] negative delay -5 s for code 1; due at once"));
}

}  // namespace
}  // namespace engine
