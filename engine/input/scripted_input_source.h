#pragma once

#include "engine/input/input_script.h"
#include "engine/input/input_source.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Plays an InputScript, making up the phases a device would report:
//  - a finger that is down and did not move this frame is Stationary;
//  - `up` and `cancel` show one Ended or Canceled frame, then the touch is gone;
//    `lost` removes it at once;
//  - a `move` on the frame of the finger's own down only changes where it began.
// A finger changes phase at most once a frame, so a tap written as down and up
// on one frame still reads Began, then Ended on the next frame: an event that
// would change the phase again, and every later event of that finger, slides
// to the next frame.
// Touches are listed in the order their fingers went down. A move, up, cancel
// or lost of a finger that is not down, or a down of one already down, logs a
// warning naming the line and is ignored. If frames are skipped, the skipped
// frames' events apply on the next frame asked for.
class ScriptedInputSource : public InputSource {
public:
    explicit ScriptedInputSource(InputScript script);

    void produceFrame(std::int64_t frame, InputFrame& out) override;
    // Adds an event after the last, for a script written while it plays; its
    // frame is the one about to be asked for or later.
    void append(InputEvent event) { mScript.events.push_back(std::move(event)); }

private:
    void retireLastFramesTouches();
    // False when the event must wait for the next frame.
    bool apply(const InputEvent& event, InputFrame& out);
    void applyTouch(const InputEvent& event);
    void warn(const InputEvent& event, std::string_view problem) const;
    Touch* findDown(int fingerId);

    InputScript mScript;
    std::size_t mNextEvent = 0;
    std::vector<std::size_t> mCarried;  // events slid over from the last frame, in file order
    std::vector<Touch> mTouches;        // in the order the fingers went down
    std::vector<int> mSettled;          // fingers that began or ended this frame
    std::vector<int> mWaiting;          // fingers with an event slid to the next frame
    std::int64_t mLastFrame = 0;
};

}  // namespace engine
