/*
 * Tests the two sides of DebugEngine: entry points that write to the engine's log and need no
 * running engine, and an on-screen console that is built as a scene object on first use. The
 * logging tests read what was written through a temporary log sink. The console gathers text in a
 * buffer until the engine's first frame; from then on it is unavailable and calls leave it
 * unchanged. Its state is partly static, so the console fixture resets it around each test.
 */
#include "online/debug_engine.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/platform/app_info.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/build_settings.h"
#include "engine/ui/plain_text_label.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace tw {
namespace {

struct LogLine {
    engine::LogLevel level;
    std::string text;
    friend bool operator==(const LogLine&, const LogLine&) = default;
    // GoogleTest finds this through argument-dependent lookup and uses it to show a readable line
    // when a comparison fails.
    friend void PrintTo(const LogLine& line, std::ostream* out) {
        *out << static_cast<int>(line.level) << " \"" << line.text << "\"";
    }
};

// Returns the log lines written during the call, in order. The sink refers to the local vector, so
// it has to be removed before the function returns, and the text is copied because the view need
// not outlive the callback.
std::vector<LogLine> logged(const std::function<void()>& call) {
    std::vector<LogLine> lines;
    const int sink = engine::Log::addSink(
        [&](engine::LogLevel level, std::string_view message) { lines.push_back({level, std::string(message)}); });
    call();
    engine::Log::removeSink(sink);
    return lines;
}

TEST(DebugEngineLogging, EachEntryPointWritesItsLevelAndNeverBuildsTheConsole) {
    using engine::LogLevel;
    // Every value is followed by ", ", the last one too, so these two give "1, 2.5, " after the
    // head. An empty list adds nothing.
    const engine::FormatArg twoValues[] = {1, 2.5f};
    struct Case {
        const char* what;
        std::function<bool()> call;  // the result where there is one, else true
        bool result;
        std::vector<LogLine> lines;
    };
    // WARNING with a condition returns that condition and logs only when it is false. Without one
    // it logs and returns true.
    const Case cases[] = {
        {"WARNING false", [] { return DebugEngine::WARNING(false, "[T] bad"); }, false, {{LogLevel::Warning, "[T] bad"}}},
        {"WARNING true", [] { return DebugEngine::WARNING(true, "[T] bad"); }, true, {}},
        {"WARNING alone", [] { return DebugEngine::WARNING("[T] note"); }, true, {{LogLevel::Warning, "[T] note"}}},
        {"REPORT", [] { return DebugEngine::REPORT("[T] hi"), true; }, true, {{LogLevel::Info, "[T] hi"}}},
        {"REPORT values", [&] { return DebugEngine::REPORT("head ", twoValues), true; }, true,
         {{LogLevel::Info, "head 1, 2.5, "}}},
        {"REPORT none", [] { return DebugEngine::REPORT("head", {}), true; }, true, {{LogLevel::Info, "head"}}},
        {"SYS_REPORT", [] { return DebugEngine::SYS_REPORT("[T] sys"), true; }, true, {{LogLevel::Info, "[T] sys"}}},
        {"ASSERT true", [] { return DebugEngine::ASSERT(true, "m"), true; }, true, {}},
        {"ASSERT false", [] { return DebugEngine::ASSERT(false, "m"), true; }, true,
         {{LogLevel::Error, "<color=red>m</color>"}}},
    };
    engine::BuildSettings release;
    release.developmentBuild = false;  // the pause has a test of its own
    engine::BuildSettings::setCurrent(release);
    // No engine runs here: building the console would stop the test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts as false, so a row that expects true also proves that its call ran.
        bool result = false;
        EXPECT_EQ(logged([&] { result = c.call(); }), c.lines);
        EXPECT_EQ(result, c.result);
    }
    engine::BuildSettings::resetCurrent();
}

TEST(DebugEngineLogging, AFailedAssertPausesOnlyADevelopmentBuild) {
    for (bool development : {true, false}) {
        engine::BuildSettings settings;
        settings.developmentBuild = development;
        engine::BuildSettings::setCurrent(settings);
        // The pause count is static and has to start from zero in both passes. One assert below
        // fails and one holds, so a count of 1 shows that only the failed one paused.
        engine::AppInfo::reset();
        DebugEngine::ASSERT(false, "m");
        DebugEngine::ASSERT(true, "m");
        EXPECT_EQ(engine::AppInfo::debugPauseCount(), development ? 1 : 0);
    }
    engine::BuildSettings::resetCurrent();
    engine::AppInfo::reset();
}

class DebugConsoleTest : public ::testing::Test {
protected:
    DebugConsoleTest() {
        DebugEngine::reset();
        // The console takes its size from the screen when it is built, so the size must be set
        // before a test first touches the console.
        engine::Input::setScreenSize(640, 1136);
    }
    ~DebugConsoleTest() override { DebugEngine::reset(); }

    engine::Engine engine;
};

TEST_F(DebugConsoleTest, LinesCollectOnlyUntilTheConsolesFirstFrame) {
    // Both lines are logged before the test asks for the instance and are in its buffer all the
    // same, each ended by a newline.
    DebugEngine::Log("a");
    DebugEngine::Log("b");
    DebugEngine& console = DebugEngine::mInstance();
    EXPECT_EQ(console.buffer(), "a\nb\n");
    // A locked console drops lines rather than queueing them: "c" does not turn up after the
    // unlock.
    DebugEngine::SetLockConsole(true);
    DebugEngine::Log("c");
    EXPECT_EQ(console.buffer(), "a\nb\n");
    DebugEngine::SetLockConsole(false);
    DebugEngine::Log("d");
    EXPECT_EQ(console.buffer(), "a\nb\nd\n");
    DebugEngine::SetLockConsole(true);
    // Called while locked on purpose: Clear() empties the buffer and releases the lock too.
    DebugEngine::Clear();
    EXPECT_EQ(console.buffer(), "");
    EXPECT_FALSE(console.isLocked());
    DebugEngine::DRAWFPS();
    EXPECT_EQ(console.buffer(), "FPS: 0\n");
    EXPECT_TRUE(DebugEngine::isAvailable());

    // The first frame closes the console for good. The four calls that follow change neither
    // buffer nor lock, and the label stays empty although the buffer still holds the FPS line.
    engine.step();
    EXPECT_FALSE(DebugEngine::isAvailable());
    DebugEngine::Log("late");
    DebugEngine::DRAWFPS();
    DebugEngine::Clear();
    DebugEngine::SetLockConsole(true);
    EXPECT_EQ(console.buffer(), "FPS: 0\n");
    EXPECT_FALSE(console.isLocked());
    EXPECT_EQ(DebugEngine::consoleLabel()->text(), "");
}

TEST_F(DebugConsoleTest, TheConsoleIsBuiltOnceAndKeepsTheScreenItWasBuiltOn) {
    DebugEngine& first = DebugEngine::mInstance();
    EXPECT_EQ(&DebugEngine::mInstance(), &first);
    // The size changes after the console was built, and the label must still measure 640 by 1136.
    engine::Input::setScreenSize(1080, 1920);
    engine.step();
    engine::SceneObject* label = engine.scenes().findObject("_DebugEngineController/DebugConsole");
    ASSERT_NE(label, nullptr);
    const auto* rect = label->getComponent<engine::RectTransform>();
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(640.0f, 1136.0f));
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(10.0f, -10.0f));
    EXPECT_EQ(label->getComponent<engine::PlainTextLabel>()->fontSize(), DebugEngine::cFontSize);

    DebugEngine::SetConsoleColor(engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(DebugEngine::consoleLabel()->color(), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));

    // Losing its object makes the next mInstance() build a new console with an empty buffer.
    // Availability is not tied to the object, so the new console is closed from the start.
    engine.scenes().destroy(first.sceneObject());
    engine.step();
    DebugEngine& rebuilt = DebugEngine::mInstance();
    EXPECT_EQ(rebuilt.buffer(), "");
    EXPECT_FALSE(DebugEngine::isAvailable());  // never restored
}

}  // namespace
}  // namespace tw
