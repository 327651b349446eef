#pragma once

#include <string_view>

namespace tw {

// Where LocalNotifier hands its reminders.
class LocalNotificationSender {
public:
    virtual ~LocalNotificationSender() = default;

    virtual void initialize() = 0;
    // The request code the reminder took, or -1 when none was free.
    virtual int scheduleNotification(int delay, std::string_view message, std::string_view title) = 0;
};

}  // namespace tw
