#pragma once

#include "screens/local_notification_sender.h"

namespace tw {

// Reminders through the device's notification bridge, which holds at most
// cCodeCount pending, one per request code.
class AndroidNotificationSender : public LocalNotificationSender {
public:
    static constexpr int cCodeCount = 5;

    // The bridge needs no set-up.
    void initialize() override {}
    // Takes the first code not pending.
    int scheduleNotification(int delay, std::string_view message, std::string_view title) override;
};

}  // namespace tw
