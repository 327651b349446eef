/*
 * Counts each finished frame and those that end past their due time.
 */
#include "engine/loop/frame_pacer.h"

#include <algorithm>

namespace engine {

double FramePacer::frameDone(double now) {
    ++mFrames;
    if (now > deadline(mFrames)) ++mMissed;
    return std::max(now, deadline(mFrames));
}

}  // namespace engine
