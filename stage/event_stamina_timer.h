#pragma once

#include <cstdint>

namespace tw {

// Event stamina recovers one point per whole heal period of the local clock
// (seconds since 1970, GameUtility::getNowSeconds) up to cAutoMax. The base
// time moves by whole periods, so a partial period keeps counting; a base
// below 1 means the recovery never ran.
class EventStaminaTimer {
public:
    static constexpr std::int32_t cAutoMax = 3;
    static constexpr double cHealTime = 1200;  // seconds per point

    // A clock set back before the base grants nothing until it passes the
    // base plus one period.
    static void heal(std::int32_t& stamina, double& baseTime, double now);
    // Using a point from full starts the period at `now`; otherwise the
    // running period goes on.
    static void use(std::int32_t& stamina, double& baseTime, double now);
    // Seconds until the next point; above cHealTime after the clock went back.
    static float remainTime(double baseTime, double now);
};

}  // namespace tw
