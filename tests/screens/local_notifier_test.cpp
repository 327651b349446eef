/*
 * Schedules reminders through LocalNotifier and reads them back from the engine's list of
 * scheduled notifications, or from a recording sender put in its place. The notifier, the
 * notification list and the clock are all shared state, so the fixture resets them around each
 * test. Time moves only when a test advances the clock, which decides the codes that are still
 * pending.
 */
#include "screens/local_notifier.h"

#include "engine/base/local_clock.h"
#include "engine/base/log.h"
#include "engine/platform/local_notifications.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tw {
namespace {

// Writes each call into a vector owned by the test, since the sender itself is handed over to
// LocalNotifier. The vector has to outlive every call made on the sender.
class RecordingSender : public LocalNotificationSender {
public:
    explicit RecordingSender(std::vector<std::string>& calls) : mCalls(calls) {}
    void initialize() override { mCalls.push_back("initialize"); }
    int scheduleNotification(int delay, std::string_view message, std::string_view title) override {
        mCalls.push_back(std::to_string(delay) + " " + std::string(message) + " " + std::string(title));
        return 0;
    }

private:
    std::vector<std::string>& mCalls;
};

class LocalNotifierTest : public ::testing::Test {
protected:
    LocalNotifierTest() {
        LocalNotifier::reset();
        engine::LocalNotifications::reset();
        engine::LocalClock::set(engine::LocalDateTime{2026, 5, 1, 9, 0, 0});
    }
    ~LocalNotifierTest() override {
        LocalNotifier::reset();
        engine::LocalNotifications::reset();
        engine::LocalClock::useSystem();
    }

    // Needs at least one scheduled notification, as back() on an empty list is undefined.
    static int codeOfLast() { return engine::LocalNotifications::scheduled().back().code; }

    // Members are built before the constructor body runs, so this also captures whatever the
    // resets log; the first test relies on them logging nothing.
    engine::LogCapture log;
};

TEST_F(LocalNotifierTest, BeforeInitializeAReminderIsDroppedQuietly) {
    LocalNotifier::scheduleNotification(3600, "bonus", "title");
    EXPECT_TRUE(engine::LocalNotifications::scheduled().empty());
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(LocalNotifierTest, RemindersTakeTheFirstFreeCodeWithTheTitleFirst) {
    LocalNotifier::initialize();
    LocalNotifier::scheduleNotification(3600, "bonus", "Tiddlewhirl");
    const engine::ScheduledNotification& first = engine::LocalNotifications::scheduled().front();
    EXPECT_EQ(first.title, "Tiddlewhirl");
    EXPECT_EQ(first.message, "bonus");
    EXPECT_EQ(first.delaySeconds, 3600);
    EXPECT_EQ(first.code, 0);
    EXPECT_TRUE(log.contains("[LocalNotifier] reminder in 3600 s, code 0"));

    LocalNotifier::scheduleNotification(10800, "tree", "Tiddlewhirl");
    EXPECT_EQ(codeOfLast(), 1);
    // After 3600 s the reminder with code 0 is due, while code 1 still has 7200 s to run, so 0 is
    // the lowest free code.
    engine::LocalClock::advance(3600);  // the first falls due
    LocalNotifier::scheduleNotification(10800, "tree", "Tiddlewhirl");
    EXPECT_EQ(codeOfLast(), 0) << "its code serves again";
}

TEST_F(LocalNotifierTest, WithEveryCodePendingTheReminderIsDroppedAndLogged) {
    LocalNotifier::initialize();
    // The clock stands still, so these five stay pending together and use up codes 0 to 4.
    for (int i = 0; i < 5; ++i) LocalNotifier::scheduleNotification(3600 + i, "m", "t");
    EXPECT_EQ(codeOfLast(), 4);
    LocalNotifier::scheduleNotification(60, "sixth", "t");
    EXPECT_EQ(engine::LocalNotifications::scheduled().size(), 5u);
    EXPECT_TRUE(log.contains("[LocalNotifier] reminder in 60 s dropped: every request code is pending"));
}

TEST_F(LocalNotifierTest, ASecondSenderReplacesTheFirst) {
    LocalNotifier::initialize();
    std::vector<std::string> calls;
    LocalNotifier::setSender(std::make_unique<RecordingSender>(calls));
    LocalNotifier::scheduleNotification(3600, "bonus", "title");
    // setSender initializes the new sender itself, and the message reaches it ahead of the title.
    EXPECT_EQ(calls, (std::vector<std::string>{"initialize", "3600 bonus title"}));
    EXPECT_TRUE(engine::LocalNotifications::scheduled().empty());

    LocalNotifier::initialize();
    LocalNotifier::scheduleNotification(3600, "bonus", "title");
    // The recorder still holds just its two earlier entries, so initialize() has replaced it and
    // the reminder went to the engine's list.
    EXPECT_EQ(calls.size(), 2u) << "the device sender again";
    EXPECT_EQ(engine::LocalNotifications::scheduled().size(), 1u);
}

}  // namespace
}  // namespace tw
