#pragma once

#include "engine/base/local_clock.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ScheduledNotification {
    std::string title;
    std::string message;
    int delaySeconds = 0;
    int code = 0;
    std::int64_t dueTicks = 0;  // LocalClock ticks
    LocalDateTime due() const { return dateTimeFromTicks(dueTicks); }
    friend bool operator==(const ScheduledNotification&, const ScheduledNotification&) = default;
};

// Local stand-in for the device's notification bridge. A notification is
// pending under its request code until the local clock reaches its due
// time; setting a pending code again replaces it. At most cMaxPending codes
// are pending at once: one more is refused with a warning.
class LocalNotifications {
public:
    static constexpr int cMaxPending = 5;

    static bool hasPendingIntent(int code);
    // A negative delay counts as 0 (due at once), with a warning.
    static void setNotification(std::string_view title, std::string_view message, int delaySeconds, int code);

    // Every accepted notification, in the order set.
    static const std::vector<ScheduledNotification>& scheduled();
    static void reset();
};

}  // namespace engine
