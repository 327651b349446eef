/*
 * Holds posted callbacks in one process-wide ordered map and runs them once deliverDue reaches
 * their frame. Due frames are counted from the last delivery rather than from a clock, so post
 * needs no frame number. Nothing here locks, so posting and delivery have to share a thread.
 */
#include "engine/platform/platform_callbacks.h"

#include "engine/base/log.h"

#include <algorithm>
#include <exception>
#include <map>
#include <string>
#include <utility>

namespace engine {
namespace {

struct Pending {
    std::string source;
    PlatformCallbacks::Callback callback;
};

// Keyed by (due frame, posting number): map order is delivery order.
using DueKey = std::pair<std::int64_t, std::uint64_t>;

struct CallbackQueue {
    std::map<DueKey, Pending> pending;
    // Grows with each post, which keeps keys unique and callbacks due in the same frame in posting
    // order.
    std::uint64_t nextNumber = 0;
    // The frame whose deliverDue has begun; posts land after it.
    std::int64_t lastDeliveryFrame = 0;
};

CallbackQueue& queue() {
    static CallbackQueue q;
    return q;
}

void runLogged(const Pending& entry) {
    try {
        entry.callback();
    } catch (const std::exception& e) {
        Log::error("[PlatformCallbacks] a callback from " + entry.source + " threw: " + e.what());
    } catch (...) {
        Log::error("[PlatformCallbacks] a callback from " + entry.source + " threw");
    }
}

}  // namespace

void PlatformCallbacks::post(std::string_view source, int delayFrames, Callback callback) {
    CallbackQueue& q = queue();
    // After deliverDue(10), a delay of 0 or -3 is due at frame 11 and a delay of 2 at frame 13.
    const std::int64_t due = q.lastDeliveryFrame + 1 + std::max(delayFrames, 0);
    q.pending.emplace(DueKey{due, q.nextNumber++}, Pending{std::string(source), std::move(callback)});
}

void PlatformCallbacks::deliverDue(std::int64_t frame) {
    CallbackQueue& q = queue();
    // Moved forward before any callback runs: a post made during delivery then falls due at frame
    // + 1, and the loop ends instead of chasing new work.
    q.lastDeliveryFrame = frame;
    // One at a time: a callback may post (due next frame) or cancel others.
    while (!q.pending.empty() && q.pending.begin()->first.first <= frame) {
        // The entry leaves the map before it runs, because the callback may cancel its own source
        // and would otherwise destroy the function being executed.
        Pending entry = std::move(q.pending.begin()->second);
        q.pending.erase(q.pending.begin());
        runLogged(entry);
    }
}

void PlatformCallbacks::cancel(std::string_view source) {
    std::erase_if(queue().pending, [source](const auto& entry) { return entry.second.source == source; });
}

std::size_t PlatformCallbacks::pendingCount() { return queue().pending.size(); }

std::size_t PlatformCallbacks::pendingCount(std::string_view source) {
    const auto& pending = queue().pending;
    return static_cast<std::size_t>(std::count_if(
        pending.begin(), pending.end(), [source](const auto& entry) { return entry.second.source == source; }));
}

void PlatformCallbacks::reset() { queue() = CallbackQueue{}; }

}  // namespace engine
