#pragma once

namespace engine {

// A background scene load or unload. It advances once per frame in the
// background phase and is applied in the pass that completes it: with the
// default of one frame, in the frame of the call.
class SceneOperation {
public:
    explicit SceneOperation(int frames) : mFrames(frames < 1 ? 1 : frames) {}

    bool isDone() const { return mDone; }
    float progress() const { return mDone ? 1.0f : float(mElapsed) / float(mFrames); }

    // True when this advance completes it.
    bool advance() {
        if (mDone) return false;
        ++mElapsed;
        return mElapsed >= mFrames;
    }
    void markDone() { mDone = true; }

private:
    int mFrames;
    int mElapsed = 0;
    bool mDone = false;
};

}  // namespace engine
