/*
 * Checks that freed sequence frames are reused by size step.
 */
#include "engine/sequence/sequence_frames.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace engine {
namespace {

TEST(SequenceFramesTest, AFreedFrameGoesToTheNextFrameOfItsSizeStepOnly) {
    struct Case {
        std::size_t freed;
        std::size_t next;
        bool reused;
    };
    // Steps of 64 bytes: 193 to 256 share one.
    const Case cases[] = {{200, 200, true}, {200, 193, true}, {200, 256, true}, {200, 257, false}, {200, 192, false}};
    for (const Case& c : cases) {
        // A size of 200 rounds up to 256, as do 193 and 256, while 257 needs 320 and 192 fits its
        // own step. A frame is given back with the size it was taken with.
        void* frame = SequenceFrames::take(c.freed);
        SequenceFrames::give(frame, c.freed);
        void* next = SequenceFrames::take(c.next);
        EXPECT_EQ(next == frame, c.reused) << c.freed << " then " << c.next;
        SequenceFrames::give(next, c.next);
    }
}

}  // namespace
}  // namespace engine
