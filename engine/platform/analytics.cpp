/*
 * Records named events in one process-wide list and passes each to the registered listeners before
 * customEvent returns. Repeated field keys are merged ahead of recording, so the record and the
 * listeners see the same single value per key.
 */
#include "engine/platform/analytics.h"

#include "engine/base/log.h"
#include "engine/base/quoted_text.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

struct AnalyticsState {
    std::vector<AnalyticsEvent> events;
    std::vector<std::pair<int, Analytics::Listener>> listeners;
    // reset() leaves this counter running, so an id from before a reset cannot remove a listener
    // added after it.
    int nextListenerId = 1;
};

AnalyticsState& state() {
    static AnalyticsState s;
    return s;
}

// Rebuilds the list one field at a time, searching those already kept: a=1, b=2, a=3 becomes a=3,
// b=2, with one warning. The search is linear, which suits short field lists.
AnalyticsFields withoutRepeats(AnalyticsFields fields, std::string_view eventName) {
    AnalyticsFields unique;
    for (AnalyticsField& field : fields) {
        auto same = std::find_if(unique.begin(), unique.end(),
                                 [&](const AnalyticsField& kept) { return kept.key == field.key; });
        if (same == unique.end()) {
            unique.push_back(std::move(field));
        } else {
            Log::warning("[Analytics] event \"" + std::string(eventName) + "\" repeats field \"" + field.key + "\"");
            same->value = std::move(field.value);
        }
    }
    return unique;
}

}  // namespace

std::string AnalyticsEvent::describe() const {
    std::string line = name + " {";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ", ";
        line += quoted(fields[i].key);
        line += ": ";
        // The value is either an int or a string, so once get_if finds no int, the std::get below
        // finds its string.
        if (const int* number = std::get_if<int>(&fields[i].value)) line += std::to_string(*number);
        else line += quoted(std::get<std::string>(fields[i].value));
    }
    return line + "}";
}

void Analytics::customEvent(std::string_view name, AnalyticsFields fields) {
    if (name.empty()) {
        Log::warning("[Analytics] event without a name dropped");
        return;
    }
    AnalyticsState& s = state();
    s.events.push_back({std::string(name), withoutRepeats(std::move(fields), name)});
    // Copies: a listener may add or remove listeners, or send an event.
    AnalyticsEvent event = s.events.back();
    auto listeners = s.listeners;
    // The loop walks the copy: a listener removed by an earlier one still hears this event, and
    // one added during the loop hears only later events.
    for (auto& [id, listener] : listeners) listener(event);
}

const std::vector<AnalyticsEvent>& Analytics::recorded() { return state().events; }

int Analytics::addListener(Listener listener) {
    AnalyticsState& s = state();
    s.listeners.emplace_back(s.nextListenerId, std::move(listener));
    return s.nextListenerId++;
}

void Analytics::removeListener(int id) {
    std::erase_if(state().listeners, [id](const auto& entry) { return entry.first == id; });
}

void Analytics::reset() {
    AnalyticsState& s = state();
    s.events.clear();
    s.listeners.clear();
}

}  // namespace engine
