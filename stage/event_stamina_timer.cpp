/*
 * Turns elapsed clock time into stamina points by advancing the caller's base time.
 */
#include "stage/event_stamina_timer.h"

namespace tw {

void EventStaminaTimer::heal(std::int32_t& stamina, double& baseTime, double now) {
    if (stamina >= cAutoMax) return;
    if (baseTime < 1) {
        baseTime = now;
        stamina = cAutoMax;
        return;
    }
    // From 0 points with base 1000 and now 3500: base 2200 gives 1, base 3400 gives 2, and the
    // last 100 seconds stay counted.
    while (now - baseTime >= cHealTime) {
        baseTime += cHealTime;
        if (++stamina >= cAutoMax) return;
    }
}

void EventStaminaTimer::use(std::int32_t& stamina, double& baseTime, double now) {
    if (stamina == cAutoMax) baseTime = now;
    --stamina;
}

float EventStaminaTimer::remainTime(double baseTime, double now) {
    return static_cast<float>(cHealTime - (now - baseTime));
}

}  // namespace tw
