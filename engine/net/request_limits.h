#pragma once

#include <chrono>
#include <cstddef>

namespace engine {

// How long and how large one web request may get before it fails.
struct RequestLimits {
    std::size_t maxBodyBytes = 16 * 1024 * 1024;  // a longer answer fails the request
    // Whole seconds without a byte moving either way; the backend checks once a second.
    std::chrono::seconds stallLimit{30};  // zero: no stall check
    std::chrono::milliseconds connectTimeout{15'000};
    std::chrono::milliseconds timeout{0};  // the whole exchange; zero: none
};

}  // namespace engine
