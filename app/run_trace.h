#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string_view>

namespace app {

// The runner's output: one line per thing a player would notice, prefixed
// with the frame number so two runs can be compared line by line.
class RunTrace {
public:
    using FrameSource = std::function<std::int64_t()>;

    RunTrace(std::ostream& out, FrameSource frame);
    ~RunTrace();
    RunTrace(const RunTrace&) = delete;
    RunTrace& operator=(const RunTrace&) = delete;

    // `what` is a short kind ("scene", "object", "sound"), `text` the detail.
    void line(std::string_view what, std::string_view text);

private:
    std::ostream& mOut;
    FrameSource mFrame;
    int mLogSink;
    int mAnalyticsListener;
};

}  // namespace app
