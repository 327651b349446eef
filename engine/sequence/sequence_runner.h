#pragma once

#include "engine/sequence/sequence_entry.h"
#include "engine/sequence/sequence_handle.h"

#include <coroutine>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class FrameClock;
class Sequence;
class SequenceHost;

// Owns every started sequence and resumes them at their phase of the frame.
// Waits are queued in the order they suspend and resumed in that order.
// Steady state allocates nothing: entries are made in start() and released in
// releaseEnded(); the queues keep their capacity.
class SequenceRunner {
public:
    explicit SequenceRunner(const FrameClock& clock);
    ~SequenceRunner();
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    // Runs the first step before returning.
    SequenceHandle start(SequenceHost& host, Sequence sequence, std::string_view name);
    // Harmless on an ended handle. Ends the nested chain the sequence awaits.
    void stop(const SequenceHandle& handle);
    void stopAll(const SequenceHost& host);
    // Teardown: ends every sequence without waking its awaiters.
    void stopEverything();

    void resumeFrameWaits();       // frame, seconds, realtime, predicates
    void resumeFixedStepWaits();   // after one fixed step's contacts
    void resumeEndOfFrameWaits();  // the frame's end
    void releaseEnded();

    // Called by the awaiters inside a suspended coroutine. A frame wait, the
    // most common by far, only marks the entry: resume() queues it once the
    // coroutine is back, so the coroutine itself makes no call.
    void suspend(SequenceEntry& entry, std::coroutine_handle<> at, WaitKind kind, double seconds) {
        entry.leaf = at;
        entry.wait = kind;
        if (kind != WaitKind::Frame) suspendTimed(entry, kind, seconds);
    }
    void suspendWhile(SequenceEntry& entry, std::coroutine_handle<> at, bool (*stillWaiting)(void*), void* object);
    void suspendOn(SequenceEntry& entry, std::coroutine_handle<> at, SequenceEntry& awaited);

private:
    void suspendTimed(SequenceEntry& entry, WaitKind kind, double seconds);
    void resume(SequenceEntry& entry);
    void finish(SequenceEntry& entry);
    void fail(SequenceEntry& entry);
    bool ready(SequenceEntry& entry);
    template <class Ready>
    void drain(std::vector<SequenceEntry*>& queue, Ready ready);

    const FrameClock& mClock;
    std::vector<std::unique_ptr<SequenceEntry>> mEntries;
    std::vector<SequenceEntry*> mFrameQueue;
    std::vector<SequenceEntry*> mFixedQueue;
    std::vector<SequenceEntry*> mEndOfFrameQueue;
    std::int64_t mFixedStepsDone = 0;
    std::int64_t mEndOfFramesDone = 0;
    bool mInFixedWaits = false;
    bool mInEndOfFrame = false;
};

}  // namespace engine
