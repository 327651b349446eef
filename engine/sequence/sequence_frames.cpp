#include "engine/sequence/sequence_frames.h"

#include <array>
#include <new>

namespace engine {
namespace {

constexpr std::size_t cStep = 64;
constexpr std::size_t cSizes = 64;  // kept frames reach cStep * cSizes bytes

struct FreeFrame {
    FreeFrame* next;
};

// Trivially destructible, so a frame freed during the thread's exit still
// finds its list; what is kept at exit stays reachable from here.
thread_local std::array<FreeFrame*, cSizes> tFree{};

std::size_t sizeClass(std::size_t size) { return size == 0 ? 0 : (size - 1) / cStep; }

}  // namespace

void* SequenceFrames::take(std::size_t size) {
    const std::size_t kind = sizeClass(size);
    if (kind >= cSizes) return ::operator new(size);
    if (FreeFrame* kept = tFree[kind]) {
        tFree[kind] = kept->next;
        return kept;
    }
    return ::operator new((kind + 1) * cStep);
}

void SequenceFrames::give(void* frame, std::size_t size) noexcept {
    const std::size_t kind = sizeClass(size);
    if (kind >= cSizes) {
        ::operator delete(frame);
        return;
    }
    tFree[kind] = new (frame) FreeFrame{tFree[kind]};
}

}  // namespace engine
