/*
 * Keeps one sender for the whole program and hands each reminder to it, logging the code it took,
 * or a warning when that code is negative. Setting a sender destroys the earlier one before the
 * new one is initialized.
 */
#include "screens/local_notifier.h"

#include "engine/base/log.h"
#include "screens/android_notification_sender.h"

#include <string>

namespace tw {

std::unique_ptr<LocalNotificationSender> LocalNotifier::sSender;

void LocalNotifier::initialize() { setSender(std::make_unique<AndroidNotificationSender>()); }

void LocalNotifier::setSender(std::unique_ptr<LocalNotificationSender> sender) {
    sSender = std::move(sender);
    // Null is accepted and leaves the notifier without a sender, just as reset does.
    if (sSender) sSender->initialize();
}

void LocalNotifier::scheduleNotification(int delay, std::string_view message, std::string_view title) {
    if (!sSender) return;
    const int code = sSender->scheduleNotification(delay, message, title);
    if (code < 0) {
        engine::Log::warning("[LocalNotifier] reminder in " + std::to_string(delay) +
                             " s dropped: every request code is pending");
        return;
    }
    engine::Log::info("[LocalNotifier] reminder in " + std::to_string(delay) + " s, code " + std::to_string(code));
}

void LocalNotifier::reset() { sSender.reset(); }

}  // namespace tw
