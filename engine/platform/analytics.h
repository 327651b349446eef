#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using AnalyticsValue = std::variant<int, std::string>;

struct AnalyticsField {
    std::string key;
    AnalyticsValue value;
    friend bool operator==(const AnalyticsField&, const AnalyticsField&) = default;
};

// Fields keep the order the caller gave.
using AnalyticsFields = std::vector<AnalyticsField>;

struct AnalyticsEvent {
    std::string name;
    AnalyticsFields fields;

    // One line for the runner: LoadingWorld {"StageID": 3, "RumbletID": 7}
    std::string describe() const;
    friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

// Local stand-in for the analytics service: events are recorded in order
// and handed to listeners (the runner prints them). reset() forgets events
// and listeners.
class Analytics {
public:
    using Listener = std::function<void(const AnalyticsEvent&)>;

    // A repeated key keeps its first place and takes the later value.
    static void customEvent(std::string_view name, AnalyticsFields fields);

    static const std::vector<AnalyticsEvent>& recorded();
    // Returns an id for removeListener.
    static int addListener(Listener listener);
    static void removeListener(int id);
    static void reset();
};

}  // namespace engine
