#pragma once

#include "screens/local_notification_sender.h"

#include <memory>
#include <string_view>

namespace tw {

// The game's one way to schedule reminders the device shows later, also
// while the game is closed. Class-wide: the title sets it up once.
class LocalNotifier {
public:
    // A new device sender in place of any earlier one.
    static void initialize();
    // Dropped quietly before initialize; logged when no request code is free.
    static void scheduleNotification(int delay, std::string_view message, std::string_view title);

    // For tests: another sender, initialized here.
    static void setSender(std::unique_ptr<LocalNotificationSender> sender);
    static void reset();

private:
    static std::unique_ptr<LocalNotificationSender> sSender;
};

}  // namespace tw
