/*
 * Wraps another input source: the inner one fills the frame, then this one reads it and writes
 * trace lines without altering it.
 */
#include "app/traced_input_source.h"

#include "engine/base/format.h"
#include "engine/base/quoted_text.h"
#include "engine/input/input_frame.h"

namespace app {

void TracedInputSource::produceFrame(std::int64_t frame, engine::InputFrame& out) {
    // Has to run before the loops, which read what it puts into the frame.
    mInner.produceFrame(frame, out);
    for (const engine::Touch& t : out.touches) {
        // Phases other than these three leave the pointer null, and the test below then skips the
        // touch.
        const char* phase = t.phase == engine::TouchPhase::Began   ? "down"
                            : t.phase == engine::TouchPhase::Ended ? "up"
                            : t.phase == engine::TouchPhase::Canceled ? "cancel"
                                                                      : nullptr;
        if (phase) mTrace.line("input", engine::format("{0} finger {1} at ({2}, {3})", phase, t.fingerId, t.position.x, t.position.y));
    }
    if (out.backKeyDown) mTrace.line("input", "back key");
    for (const engine::AxisValue& a : out.axes) mTrace.line("input", engine::format("axis \"{0}\" {1}", a.name, a.value));
    for (const engine::TextSubmission& s : out.textSubmissions) {
        // The text is quoted so that its start and end stay visible within the line.
        mTrace.line("input", engine::format("text for {0}: {1}", s.path, engine::quoted(s.text)));
    }
}

}  // namespace app
