#pragma once

#include "engine/input/input_event.h"
#include "engine/input/input_source.h"
#include "engine/input/scripted_input_source.h"

#include <cstdint>
#include <vector>

namespace engine {

// Input from a person, written down as it comes: events added between frames
// are stamped with the frame about to run and played through the same rules
// a script is, so the events taken (`events()`) replay to the same frames.
class LiveInputSource : public InputSource {
public:
    LiveInputSource();

    // Applies from the next frame asked for; the event's frame is overwritten.
    void add(InputEvent event);
    void produceFrame(std::int64_t frame, InputFrame& out) override;

    // Everything played so far, as script events in frame order.
    const std::vector<InputEvent>& events() const { return mEvents; }

private:
    std::vector<InputEvent> mPending;
    std::vector<InputEvent> mEvents;
    ScriptedInputSource mPlayer;
};

}  // namespace engine
