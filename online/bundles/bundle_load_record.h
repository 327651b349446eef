#pragma once

#include "online/bundles/bundle_id.h"

#include <cstdint>

namespace tw {

// The outcome of one bundle load, kept apart from the manager's shared
// result so that whoever started a load can wait for exactly that load.
struct BundleLoadRecord {
    static constexpr std::int32_t cRunning = 0;
    static constexpr std::int32_t cSucceeded = 1;
    static constexpr std::int32_t cFailed = -1;

    BundleID id = BundleID::Invalid;
    std::int32_t result = cRunning;
    float progress = 0.0f;         // 0 up to below 1 while downloading
    std::int32_t contentSize = 0;  // bytes the server announced; 0 when none was asked

    bool isLoaded() const { return result != cRunning; }
    bool isSucceed() const { return result == cSucceeded; }
};

}  // namespace tw
