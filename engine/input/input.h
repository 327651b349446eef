#pragma once

#include "engine/input/axis_names.h"
#include "engine/input/input_frame.h"
#include "engine/input/input_source.h"
#include "engine/input/touch.h"

#include <span>
#include <string_view>

namespace engine {

// The current engine's input for this frame, frozen when the frame began:
// every reader sees the same touches, back-key edge, axes and text
// submissions, however often it asks. With no engine alive a call logs an
// error and reads as no input.
class Input {
public:
    // Not owned; nullptr means no input. Takes effect at the next frame.
    static void setSource(InputSource* source);

    static int touchCount();
    // Out of range logs an error and returns a Canceled touch with finger id -1.
    static const Touch& touch(int index);
    static bool backKeyDown();  // went down this frame
    static bool primaryPointerDown();  // the first finger of an empty screen went down this frame
    // One of the axis_names.h names; others log a warning and read 0.
    static float axis(std::string_view name);
    static std::span<const TextSubmission> textSubmissions();

    // Pixels; fixed for a run, 1080 x 1920 unless set. A size outside
    // 1..cMaxScreenSide logs a warning and keeps the current one.
    static int screenWidth();
    static int screenHeight();
    static void setScreenSize(int width, int height);
};

}  // namespace engine
