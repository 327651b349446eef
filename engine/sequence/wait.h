#pragma once

#include <concepts>
#include <utility>

namespace engine::wait {

// What a sequence can co_await; each is a plain value, so one value can be
// awaited again (`auto step = wait::fixedStep(); for (;;) co_await step;`).
struct Frame {};
struct Seconds {
    float seconds;  // scaled game time; <= 0 still costs one frame
};
struct Realtime {
    float seconds;  // unscaled
};
struct FixedStep {};
struct EndOfFrame {};

template <class Predicate>
struct Until {
    Predicate predicate;
    bool waiting() { return !predicate(); }
};

template <class Predicate>
struct Whilst {
    Predicate predicate;
    bool waiting() { return static_cast<bool>(predicate()); }
};

inline Frame frame() { return {}; }
inline Seconds seconds(float t) { return {t}; }
inline Realtime realtime(float t) { return {t}; }
inline FixedStep fixedStep() { return {}; }
inline EndOfFrame endOfFrame() { return {}; }

template <class Predicate>
Until<std::decay_t<Predicate>> until(Predicate&& p) {
    return {std::forward<Predicate>(p)};
}

template <class Predicate>
Whilst<std::decay_t<Predicate>> whilst(Predicate&& p) {
    return {std::forward<Predicate>(p)};
}

}  // namespace engine::wait

namespace engine {

// A custom wait: any object that answers isWaiting(), tested like whilst.
template <class W>
concept CustomWait = requires(W& w) {
    { w.isWaiting() } -> std::convertible_to<bool>;
};

}  // namespace engine
