#pragma once

#include <chrono>
#include <cstddef>

namespace engine {

// How long and how large one web request may get before it fails.
struct RequestLimits {
    std::size_t maxBodyBytes = 16 * 1024 * 1024;  // a longer answer fails the request
    // Fails when, over a whole stallLimit, fewer than minBytesPerSecond moved
    // on average; the default floor of 1 catches a transfer that has stopped.
    std::chrono::seconds stallLimit{30};  // zero: no stall check
    std::size_t minBytesPerSecond = 1;
    std::chrono::milliseconds connectTimeout{15'000};
    std::chrono::milliseconds timeout{0};  // the whole exchange; zero: none
};

}  // namespace engine
