/*
 * Stamps the events added since the last frame with the frame now asked for, records them and
 * plays them through a ScriptedInputSource.
 */
#include "engine/input/live_input_source.h"

#include <utility>

namespace engine {

LiveInputSource::LiveInputSource() : mPlayer(InputScript{.name = "live input", .events = {}}) {}

void LiveInputSource::add(InputEvent event) { mPending.push_back(std::move(event)); }

void LiveInputSource::produceFrame(std::int64_t frame, InputFrame& out) {
    for (InputEvent& event : std::exchange(mPending, {})) {
        event.frame = frame;
        // Counts from 1, so a playback warning names the event by its place in events().
        event.line = int(mEvents.size()) + 1;
        mEvents.push_back(event);
        mPlayer.append(std::move(event));
    }
    mPlayer.produceFrame(frame, out);
}

}  // namespace engine
