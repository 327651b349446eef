#include "engine/sequence/sequence_runner.h"

#include "engine/base/log.h"
#include "engine/base/frame_clock.h"
#include "engine/sequence/sequence.h"
#include "engine/sequence/sequence_host.h"

#include <algorithm>
#include <cassert>
#include <exception>

namespace engine {
namespace {

constexpr double cWaitTolerance = 1e-6;  // seconds; float deadlines land a hair short

}  // namespace

SequenceRunner::SequenceRunner(const FrameClock& clock) : mClock(clock) {}

SequenceRunner::~SequenceRunner() { stopEverything(); }

void SequenceRunner::stopEverything() {
    // Frames may hold awaiters that point into other frames; end them all
    // before destroying any, and wake no one.
    for (auto& entry : mEntries) {
        entry->ended = true;
        entry->invalidateRefs();
    }
    for (auto& entry : mEntries) {
        if (entry->root) entry->root.destroy();
        entry->root = {};
    }
}

SequenceHandle SequenceRunner::start(SequenceHost& host, Sequence sequence, std::string_view name) {
    if (!sequence.valid()) return {};
    Sequence::Handle root = sequence.release();
    auto owned = std::make_unique<SequenceEntry>();
    SequenceEntry& entry = *owned;
    entry.runner = this;
    entry.host = &host;
    entry.name = name.empty() ? "sequence" : std::string(name);
    entry.root = root;
    entry.leaf = root;
    root.promise().entry = &entry;
    mEntries.push_back(std::move(owned));
    SequenceHandle handle(&entry);
    resume(entry);
    return handle;
}

void SequenceRunner::stop(const SequenceHandle& handle) {
    SequenceEntry* entry = handle.entry();
    if (!entry || entry->runner != this) return;
    entry->stopRequested = true;
    if (!entry->running) finish(*entry);
}

void SequenceRunner::stopAll(const SequenceHost& host) {
    // Mark first, so ending one does not wake a sibling that is stopping too.
    for (auto& entry : mEntries) {
        if (entry->host == &host && !entry->ended) entry->stopRequested = true;
    }
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        SequenceEntry& entry = *mEntries[i];
        if (entry.host == &host && entry.stopRequested && !entry.running) finish(entry);
    }
}

// Inlined into the drains, so a step costs no call and no register saves of
// its own.
[[gnu::always_inline]] inline void SequenceRunner::resume(SequenceEntry& entry) {
    entry.wait = WaitKind::None;
    entry.running = true;
    entry.leaf.resume();
    entry.running = false;
    // The common end of a step. A chain that failed or ended waits on nothing.
    if (entry.wait == WaitKind::Frame && !entry.stopRequested) {
        entry.readyFrom = mClock.frameCount() + 1;
        mFrameQueue.push_back(&entry);
    } else if (entry.failed) {
        fail(entry);
    } else if (entry.stopRequested || entry.root.done()) {
        finish(entry);
    }
}

void SequenceRunner::fail(SequenceEntry& entry) {
    Log::error("[" + entry.host->sequenceHostName() + "] sequence '" + entry.name + "' failed: " + entry.failure);
    finish(entry);
}

void SequenceRunner::finish(SequenceEntry& entry) {
    if (entry.ended) return;
    assert(!entry.running);
    entry.ended = true;
    entry.wait = WaitKind::None;
    entry.invalidateRefs();
    // Destroying the root frame destroys every nested child it awaits.
    if (entry.root) entry.root.destroy();
    entry.root = {};
    entry.leaf = {};
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        SequenceEntry& waiter = *mEntries[i];
        if (waiter.wait == WaitKind::Handle && waiter.awaited == &entry && !waiter.ended && !waiter.stopRequested) {
            waiter.awaited = nullptr;
            resume(waiter);
        }
    }
}

void SequenceRunner::suspendTimed(SequenceEntry& entry, WaitKind kind, double seconds) {
    switch (kind) {
    case WaitKind::Seconds:
        entry.readyFrom = mClock.frameCount() + 1;
        entry.deadline = mClock.timeExact() + seconds;
        mFrameQueue.push_back(&entry);
        break;
    case WaitKind::Realtime:
        entry.readyFrom = mClock.frameCount() + 1;
        entry.deadline = mClock.realtimeExact() + seconds;
        mFrameQueue.push_back(&entry);
        break;
    case WaitKind::FixedStep:
        // A wait made during a step's own wait pass belongs to the step after.
        entry.readyFrom = mFixedStepsDone + (mInFixedWaits || mClock.inFixedStep() ? 2 : 1);
        mFixedQueue.push_back(&entry);
        break;
    case WaitKind::EndOfFrame:
        entry.readyFrom = mEndOfFramesDone + (mInEndOfFrame ? 2 : 1);
        mEndOfFrameQueue.push_back(&entry);
        break;
    case WaitKind::None:
    case WaitKind::Frame:
    case WaitKind::Predicate:
    case WaitKind::Handle:
        assert(false && "suspended with a kind that has its own entry point");  // Frame: resume()
        break;
    }
}

void SequenceRunner::suspendWhile(SequenceEntry& entry, std::coroutine_handle<> at, bool (*stillWaiting)(void*),
                                  void* object) {
    entry.leaf = at;
    entry.wait = WaitKind::Predicate;
    entry.readyFrom = mClock.frameCount() + 1;
    entry.stillWaiting = stillWaiting;
    entry.waitObject = object;
    mFrameQueue.push_back(&entry);
}

void SequenceRunner::suspendOn(SequenceEntry& entry, std::coroutine_handle<> at, SequenceEntry& awaited) {
    entry.leaf = at;
    entry.wait = WaitKind::Handle;
    entry.awaited = &awaited;
}

bool SequenceRunner::ready(SequenceEntry& entry) {
    if (mClock.frameCount() < entry.readyFrom) return false;
    switch (entry.wait) {
    case WaitKind::Seconds: return mClock.timeExact() >= entry.deadline - cWaitTolerance;
    case WaitKind::Realtime: return mClock.realtimeExact() >= entry.deadline - cWaitTolerance;
    case WaitKind::Predicate:
        try {
            return !entry.stillWaiting(entry.waitObject);
        } catch (const std::exception& e) {
            entry.failed = true;
            entry.failure = e.what();
        } catch (...) {
            entry.failed = true;
            entry.failure = "unknown exception";
        }
        return false;
    default: return true;
    }
}

// Resumes the entries that were queued before the pass began and are ready,
// in queue order; entries queued during the pass wait for the next one.
template <class Ready>
void SequenceRunner::drain(std::vector<SequenceEntry*>& queue, Ready isReady) {
    const std::size_t count = queue.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        SequenceEntry* entry = queue[i];
        if (entry->ended) continue;
        if (isReady(*entry)) {
            resume(*entry);
        } else if (entry->failed) {
            fail(*entry);
        } else {
            queue[kept++] = entry;
        }
    }
    queue.erase(queue.begin() + std::ptrdiff_t(kept), queue.begin() + std::ptrdiff_t(count));
}

void SequenceRunner::resumeFrameWaits() {
    // Read once: resuming cannot move the frame. Plain frame waits, the bulk
    // of the queue, need no more than that.
    const std::int64_t frame = mClock.frameCount();
    drain(mFrameQueue, [this, frame](SequenceEntry& e) {
        return frame >= e.readyFrom && (e.wait == WaitKind::Frame || ready(e));
    });
}

void SequenceRunner::resumeFixedStepWaits() {
    mInFixedWaits = true;
    const std::int64_t step = mFixedStepsDone + 1;
    drain(mFixedQueue, [step](SequenceEntry& e) { return e.readyFrom <= step; });
    mInFixedWaits = false;
    ++mFixedStepsDone;
}

void SequenceRunner::resumeEndOfFrameWaits() {
    mInEndOfFrame = true;
    const std::int64_t pass = mEndOfFramesDone + 1;
    drain(mEndOfFrameQueue, [pass](SequenceEntry& e) { return e.readyFrom <= pass; });
    mInEndOfFrame = false;
    ++mEndOfFramesDone;
}

void SequenceRunner::releaseEnded() {
    auto ended = [](const SequenceEntry* e) { return e->ended; };
    std::erase_if(mFrameQueue, ended);
    std::erase_if(mFixedQueue, ended);
    std::erase_if(mEndOfFrameQueue, ended);
    std::erase_if(mEntries, [](const std::unique_ptr<SequenceEntry>& e) { return e->ended; });
}

}  // namespace engine
