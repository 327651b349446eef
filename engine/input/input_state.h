#pragma once

#include "engine/input/input_frame.h"
#include "engine/input/input_source.h"
#include "engine/input/screen_size.h"

#include <cstdint>

namespace engine {

// One engine's input: where its frames come from, the frozen frame and the
// screen size. The Input facade reads the current engine's.
class InputState {
public:
    // Once per frame, before any start or update; frame numbers start at 1.
    void beginFrame(std::int64_t frame) {
        mFrame.clear();
        if (mSource) mSource->produceFrame(frame, mFrame);
    }
    // Not owned; nullptr means no input. Takes effect at the next beginFrame.
    void setSource(InputSource* source) { mSource = source; }

    const InputFrame& frame() const { return mFrame; }
    ScreenSize screen() const { return mScreen; }
    void setScreen(ScreenSize screen) { mScreen = screen; }

private:
    InputSource* mSource = nullptr;
    InputFrame mFrame;
    ScreenSize mScreen;
};

}  // namespace engine
