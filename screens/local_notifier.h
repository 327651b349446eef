#pragma once

namespace tw {

// The game's one entry point to local notifications. This form only records
// that the title set it up; scheduling comes with the home hub's reminders.
class LocalNotifier {
public:
    static void initialize() { sInitialized = true; }
    static bool isInitialized() { return sInitialized; }
    static void reset() { sInitialized = false; }

private:
    static inline bool sInitialized = false;
};

}  // namespace tw
