#pragma once

#include <cstddef>

namespace engine {

// Where sequences' coroutine frames live: a freed frame is kept for the next
// sequence of its size, so the sequences a game starts over and over (a shot,
// a fade) cost no heap once the first has run. Frames are grouped in steps of
// 64 bytes up to 4 KiB; larger ones go straight to the heap. One pool a thread.
class SequenceFrames {
public:
    static void* take(std::size_t size);
    static void give(void* frame, std::size_t size) noexcept;
};

}  // namespace engine
