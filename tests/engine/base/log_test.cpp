/*
 * Checks that a LogCapture records entries in order for just its own lifetime, and that a sink may
 * unregister itself from inside its own call.
 */
#include "engine/base/log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Log, CaptureRecordsEveryLevelInOrderAndStopsWhenGone) {
    std::vector<LogEntry> seenAfter;
    {
        LogCapture capture;
        Log::info("[A] one");
        Log::warning("[B] two");
        Log::error("[C] three");
        ASSERT_EQ(capture.entries().size(), 3u);
        EXPECT_EQ(capture.entries()[1].level, LogLevel::Warning);
        EXPECT_EQ(capture.entries()[2].message, "[C] three");
        EXPECT_TRUE(capture.contains("[B]"));
        EXPECT_EQ(capture.count(LogLevel::Error), 1);
    }
    LogCapture later;
    Log::info("[D] four");
    EXPECT_EQ(later.entries().size(), 1u);
}

TEST(Log, SinkMayRemoveItselfWhileBeingCalled) {
    int calls = 0;
    int id = 0;
    // The lambda captures id by reference because addSink returns the value only after the lambda
    // exists; a copy would hold 0.
    id = Log::addSink([&](LogLevel, std::string_view) {
        ++calls;
        Log::removeSink(id);
    });
    LogCapture mute;
    Log::info("x");
    Log::info("y");
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
