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
// What a resume reads comes first, so a frame wait touches one cache line.
struct alignas(64) SequenceEntry : RefTarget {
    std::coroutine_handle<> leaf;
    std::coroutine_handle<> root;
    SequenceRunner* runner = nullptr;
    std::int64_t readyFrom = 0;  // frame, fixed step or end-of-frame pass the wait may end in
    double deadline = 0.0;       // seconds on the wait's clock
    WaitKind wait = WaitKind::None;
    bool running = false;
    bool stopRequested = false;
    bool ended = false;
    bool failed = false;

    bool (*stillWaiting)(void*) = nullptr;
    void* waitObject = nullptr;
    SequenceEntry* awaited = nullptr;
    SequenceHost* host = nullptr;
    std::string name;
    std::string failure;
};

}  // namespace engine
