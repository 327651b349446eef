#pragma once

#include "engine/base/ref.h"

#include <coroutine>
#include <cstdint>
#include <string>

namespace engine {

class SequenceRunner;
class SequenceHost;

enum class WaitKind : std::uint8_t { None, Frame, Seconds, Realtime, FixedStep, EndOfFrame, Predicate, Handle };

// One started sequence: the root coroutine it owns, the innermost coroutine
// of its nested chain, and what that chain waits for. Lives until the
// runner's end-of-frame release, so queues may hold plain pointers to it.
struct SequenceEntry : RefTarget {
    SequenceRunner* runner = nullptr;
    SequenceHost* host = nullptr;
    std::string name;
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;

    WaitKind wait = WaitKind::None;
    double deadline = 0.0;       // seconds on the wait's clock
    std::int64_t readyFrom = 0;  // frame, fixed step or end-of-frame pass the wait may end in
    bool (*stillWaiting)(void*) = nullptr;
    void* waitObject = nullptr;
    SequenceEntry* awaited = nullptr;

    bool running = false;
    bool stopRequested = false;
    bool ended = false;
    bool failed = false;
    std::string failure;
};

}  // namespace engine
