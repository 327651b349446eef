/*
 * Ties C++20 coroutines to the runner: the promise turns waits into awaiters that record on the
 * SequenceEntry what to wait for, and control then goes back to the runner. start() sets the entry
 * on a root and ChildAwaiter hands it on to nested children, so a whole chain waits, fails and
 * stops as one. An awaited child's frame is owned by the awaiter inside its parent's frame.
 */
#pragma once

#include "engine/sequence/sequence_entry.h"
#include "engine/sequence/sequence_frames.h"
#include "engine/sequence/sequence_handle.h"
#include "engine/sequence/sequence_runner.h"
#include "engine/sequence/wait.h"

#include <coroutine>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

// A resumable step of game flow, written as a coroutine returning Sequence.
// Lazy: calling the coroutine runs nothing until it is started on a host or
// awaited by a running sequence. Move-only; whoever holds it owns the frame.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            reset();
            mHandle = std::exchange(other.mHandle, {});
        }
        return *this;
    }
    ~Sequence() { reset(); }

    bool valid() const { return static_cast<bool>(mHandle); }
    // The caller takes over destroying the frame; the runner's start() keeps it as the entry's
    // root and destroys it when the sequence ends.
    Handle release() { return std::exchange(mHandle, {}); }

private:
    explicit Sequence(Handle handle) : mHandle(handle) {}
    void reset() {
        if (mHandle) mHandle.destroy();
        mHandle = {};
    }

    Handle mHandle;

public:
    struct promise_type {
        // Null until start() or ChildAwaiter sets it, which is in time because the body cannot run
        // before its first resume.
        SequenceEntry* entry = nullptr;  // shared by the whole nested chain
        std::coroutine_handle<> continuation;

        // The size picks the free list, so a frame must be given back with the size it was taken
        // with.
        static void* operator new(std::size_t size) { return SequenceFrames::take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { SequenceFrames::give(frame, size); }

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Staying suspended at the end keeps the frame alive, so the runner can still ask
        // root.done() and the owner destroys it. Returning the continuation resumes the parent
        // directly; noop_coroutine() hands control back to the runner's resume().
        auto final_suspend() noexcept {
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(Handle self) noexcept {
                    promise_type& p = self.promise();
                    // A failed chain stops here; the runner takes it down.
                    if (p.continuation && !p.entry->failed) return p.continuation;
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void return_void() {}
        void unhandled_exception() noexcept;

        auto await_transform(wait::Frame) { return timed(WaitKind::Frame, 0.0); }
        auto await_transform(wait::Seconds w) {
            // Zero, negative and NaN fail the comparison and become a frame wait: seconds(0)
            // resumes next frame, while seconds(0.5f) gets a deadline half a second ahead.
            return w.seconds > 0.0f ? timed(WaitKind::Seconds, w.seconds) : timed(WaitKind::Frame, 0.0);
        }
        auto await_transform(wait::Realtime w) {
            return w.seconds > 0.0f ? timed(WaitKind::Realtime, w.seconds) : timed(WaitKind::Frame, 0.0);
        }
        auto await_transform(wait::FixedStep) { return timed(WaitKind::FixedStep, 0.0); }
        auto await_transform(wait::EndOfFrame) { return timed(WaitKind::EndOfFrame, 0.0); }

        template <class P>
        auto await_transform(wait::Until<P> w) { return PredicateAwaiter<wait::Until<P>>{std::move(w), entry}; }
        template <class P>
        auto await_transform(wait::Whilst<P> w) { return PredicateAwaiter<wait::Whilst<P>>{std::move(w), entry}; }
        // A named wait object is used through a pointer, so it must outlive the wait, and changes
        // made to it meanwhile are seen. A temporary goes to the overload below and is moved into
        // the awaiter.
        template <CustomWait W>
        auto await_transform(W& w) { return PredicateAwaiter<CustomRef<W>>{{&w}, entry}; }
        template <CustomWait W>
            requires(!std::is_lvalue_reference_v<W>)
        auto await_transform(W&& w) { return PredicateAwaiter<CustomValue<W>>{{std::move(w)}, entry}; }

        struct ChildAwaiter;
        ChildAwaiter await_transform(Sequence&& child);
        auto await_transform(const SequenceHandle& other) { return HandleAwaiter{other.entry(), entry}; }

    private:
        struct TimedAwaiter {
            SequenceEntry* entry;
            WaitKind kind;
            double seconds;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<> at) { entry->runner->suspend(*entry, at, kind, seconds); }
            void await_resume() const noexcept {}
        };
        TimedAwaiter timed(WaitKind kind, double seconds) { return {entry, kind, seconds}; }

        template <class W>
        struct CustomRef {
            W* wait;
            bool waiting() { return static_cast<bool>(wait->isWaiting()); }
        };
        template <class W>
        struct CustomValue {
            W wait;
            bool waiting() { return static_cast<bool>(wait.isWaiting()); }
        };

        // Lives in the suspended frame, so the runner may point at it.
        template <class Test>
        struct PredicateAwaiter {
            Test test;
            SequenceEntry* entry;
            static bool stillWaiting(void* self) { return static_cast<PredicateAwaiter*>(self)->test.waiting(); }
            // Never ready at once: the runner first tests the predicate on the next frame, so even
            // a condition that already holds costs one frame.
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<> at) {
                entry->runner->suspendWhile(*entry, at, &PredicateAwaiter::stillWaiting, this);
            }
            void await_resume() const noexcept {}
        };

        struct HandleAwaiter {
            SequenceEntry* awaited;  // null when already ended
            SequenceEntry* entry;
            // An ended entry must not be waited on, since finish() wakes its waiters once and does
            // not come back for a late one.
            bool await_ready() const noexcept { return awaited == nullptr || awaited->ended; }
            void await_suspend(std::coroutine_handle<> at) { entry->runner->suspendOn(*entry, at, *awaited); }
            void await_resume() const noexcept {}
        };
    };
};

// Runs the child's first step at once; the parent continues in the step in
// which the child ends.
struct Sequence::promise_type::ChildAwaiter {
    Sequence child;
    SequenceEntry* entry;
    // An empty Sequence has no promise to touch, so awaiting one simply carries on.
    bool await_ready() const noexcept { return !child.valid(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) {
        // With the entry shared, a frame wait inside the child makes the child the entry's leaf.
        // The next frame resumes the child, and when it ends, its final suspend continues the
        // parent within the same resume().
        promise_type& p = child.mHandle.promise();
        p.entry = entry;
        p.continuation = parent;
        return child.mHandle;
    }
    void await_resume() const noexcept {}
};

inline Sequence::promise_type::ChildAwaiter Sequence::promise_type::await_transform(Sequence&& child) {
    return ChildAwaiter{std::move(child), entry};
}

}  // namespace engine
