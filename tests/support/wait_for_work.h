#pragma once

#include <chrono>
#include <thread>

namespace engine::testing {

// Runs `step` (one frame) with a short real pause between frames until `done`,
// for work that ends on another thread: a loopback server's answer, a
// download. The bound is wall-clock and generous, so a busy machine slows the
// test but never fails it, and an answer that never comes fails, not hangs.
template <class Step, class Done>
bool stepUntilWorkEnds(Step&& step, Done&& done, std::chrono::seconds bound = std::chrono::seconds(60)) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

}  // namespace engine::testing
