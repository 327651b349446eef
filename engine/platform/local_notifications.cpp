/*
 * Keeps a list of every accepted notification and works out from it, at each question, which codes
 * are still pending. Falling due or being replaced removes nothing from the list: the newest entry
 * for a code decides, and it is pending while its due tick lies ahead of the local clock.
 */
#include "engine/platform/local_notifications.h"

#include "engine/base/log.h"

#include <algorithm>
#include <set>

namespace engine {
namespace {

std::vector<ScheduledNotification>& notifications() {
    static std::vector<ScheduledNotification> scheduled;
    return scheduled;
}

// A replaced notification stays in the record, so only the latest per code counts.
const ScheduledNotification* latestFor(int code) {
    const auto& all = notifications();
    auto found = std::find_if(all.rbegin(), all.rend(), [code](const auto& n) { return n.code == code; });
    return found == all.rend() ? nullptr : &*found;
}

// Walks from newest to oldest, and the insert into seen comes first so that a code's latest entry
// hides its older ones even when it is already due. If code 7 was set for tick 500 and then
// replaced for tick 200, it is not pending at tick 300.
std::set<int> pendingCodes() {
    std::set<int> seen;
    std::set<int> pending;
    const std::int64_t now = LocalClock::nowTicks();
    const auto& all = notifications();
    for (auto n = all.rbegin(); n != all.rend(); ++n) {
        if (seen.insert(n->code).second && n->dueTicks > now) pending.insert(n->code);
    }
    return pending;
}

}  // namespace

bool LocalNotifications::hasPendingIntent(int code) {
    const ScheduledNotification* latest = latestFor(code);
    // Strictly later: at the due tick itself the notification no longer counts as pending.
    return latest && latest->dueTicks > LocalClock::nowTicks();
}

void LocalNotifications::setNotification(std::string_view title, std::string_view message, int delaySeconds,
                                         int code) {
    const std::set<int> pending = pendingCodes();
    // A code that is already pending passes even at the limit, since replacing it adds no code.
    if (!pending.contains(code) && pending.size() >= static_cast<std::size_t>(cMaxPending)) {
        Log::warning("[LocalNotifications] code " + std::to_string(code) + " refused: " +
                     std::to_string(cMaxPending) + " notifications are already pending");
        return;
    }
    if (delaySeconds < 0) {
        Log::warning("[LocalNotifications] negative delay " + std::to_string(delaySeconds) + " s for code " +
                     std::to_string(code) + "; due at once");
        delaySeconds = 0;
    }
    // The delay is widened before the multiplication so that a long one does not overflow int.
    const std::int64_t due = LocalClock::nowTicks() + std::int64_t{delaySeconds} * LocalClock::cTicksPerSecond;
    notifications().push_back({std::string(title), std::string(message), delaySeconds, code, due});
}

const std::vector<ScheduledNotification>& LocalNotifications::scheduled() { return notifications(); }

void LocalNotifications::reset() { notifications().clear(); }

}  // namespace engine
