#pragma once

#include <atomic>
#include <cstddef>
#include <memory>

namespace engine {

// A single-producer, single-consumer ring of fixed capacity, allocated once:
// the game thread pushes, the audio thread pops, neither ever waits or locks.
template <typename T>
class CommandRing {
public:
    explicit CommandRing(std::size_t capacity) : mSlots(std::make_unique<T[]>(capacity + 1)), mSize(capacity + 1) {}
    CommandRing(const CommandRing&) = delete;
    CommandRing& operator=(const CommandRing&) = delete;

    // False when full: the command is not queued.
    bool push(const T& item) {
        const std::size_t tail = mTail.load(std::memory_order_relaxed);
        const std::size_t next = (tail + 1) % mSize;
        if (next == mHead.load(std::memory_order_acquire)) return false;
        mSlots[tail] = item;
        mTail.store(next, std::memory_order_release);
        return true;
    }

    bool pop(T& item) {
        const std::size_t head = mHead.load(std::memory_order_relaxed);
        if (head == mTail.load(std::memory_order_acquire)) return false;
        item = mSlots[head];
        mHead.store((head + 1) % mSize, std::memory_order_release);
        return true;
    }

private:
    std::unique_ptr<T[]> mSlots;
    std::size_t mSize;
    std::atomic<std::size_t> mHead{0};
    std::atomic<std::size_t> mTail{0};
};

}  // namespace engine
