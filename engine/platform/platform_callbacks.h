#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {

// The one way platform stand-ins answer: callbacks wait here and run on the
// main thread when the frame's background phase calls deliverDue, never
// inside the call that asked. Each callback names its source (the posting
// class), so a service's reset can drop what it still owes.
class PlatformCallbacks {
public:
    using Callback = std::function<void()>;

    // Due in the first deliverDue still to come in this frame, plus
    // delayFrames more. A callback posted while callbacks are being
    // delivered waits for the next frame at the earliest. Negative delays
    // count as 0.
    static void post(std::string_view source, int delayFrames, Callback callback);

    // Once a frame, in the background phase (frame numbers rise). Runs every
    // callback due at or before `frame`, by due frame and then posting
    // order. One that throws is logged and the rest still run.
    static void deliverDue(std::int64_t frame);

    static void cancel(std::string_view source);
    static std::size_t pendingCount();
    static std::size_t pendingCount(std::string_view source);
    // Drops everything and starts again at frame 0.
    static void reset();
};

}  // namespace engine
