#pragma once

#include "app/run_trace.h"
#include "engine/input/input_source.h"

namespace app {

// Passes the script's frames through and writes what changed to the trace:
// touches that begin, end or are cancelled, the back key, axes and texts.
// Moves are left out; they would drown everything else.
class TracedInputSource : public engine::InputSource {
public:
    TracedInputSource(engine::InputSource& inner, RunTrace& trace) : mInner(inner), mTrace(trace) {}
    void produceFrame(std::int64_t frame, engine::InputFrame& out) override;

private:
    engine::InputSource& mInner;
    RunTrace& mTrace;
};

}  // namespace app
