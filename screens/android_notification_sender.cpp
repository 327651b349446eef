/*
 * Schedules a reminder under the lowest free request code and returns that code: with 0 and 1
 * pending it is 2. When all are pending, nothing is scheduled and -1 comes back.
 */
#include "screens/android_notification_sender.h"

#include "engine/platform/local_notifications.h"

namespace tw {

int AndroidNotificationSender::scheduleNotification(int delay, std::string_view message, std::string_view title) {
    for (int code = 0; code < cCodeCount; ++code) {
        if (engine::LocalNotifications::hasPendingIntent(code)) continue;
        // The bridge takes the title first.
        engine::LocalNotifications::setNotification(title, message, delay, code);
        return code;
    }
    return -1;
}

}  // namespace tw
