#pragma once

#include "engine/base/color.h"
#include "engine/base/format.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class PlainTextLabel;
}  // namespace engine

namespace tw {

// The game's logging front, and a debug console that shows no text.
//
// The logging entry points go to the engine's log and never touch the
// console. Messages usually start with the reporting class in brackets,
// "[World] Stage ID is Invalid".
//
// The console is an overlay built on first use and kept across scenes. Its
// buffer collects lines only until the console's first frame; nothing ever
// copies the buffer to its label, so the console is a place to park lines
// under a debugger, not a display.
class DebugEngine : public engine::Component {
public:
    static constexpr const char* cObjectName = "_DebugEngineController";
    static constexpr const char* cLabelName = "DebugConsole";
    static constexpr int cFontSize = 26;

    // An ordinary log line; cannot fail.
    static void SYS_REPORT(std::string_view message);
    static void REPORT(std::string_view message) { SYS_REPORT(message); }
    // The head, then each value followed by ", " (the last one too).
    static void REPORT(std::string_view head, std::span<const engine::FormatArg> values);
    // Logs `message` as a warning when `condition` is false; returns
    // `condition`, so a caller can test and warn in one step.
    static bool WARNING(bool condition, std::string_view message);
    // Always logs the warning; returns true.
    static bool WARNING(std::string_view message);
    // A failed condition logs a red error and, in a development build,
    // pauses for the debugger; the game goes on either way.
    static void ASSERT(bool condition, std::string_view message);

    // The console, built when there is none (or it was destroyed).
    static DebugEngine& mInstance();
    static bool isAvailable() { return sIsAvailable; }
    static void Log(std::string_view text) { mInstance().addLine(text); }
    static void DRAWFPS();
    static void Clear() { mInstance().clearConsole(); }
    static void SetLockConsole(bool locked) { mInstance().lockConsole(locked); }
    static void SetConsoleColor(const engine::Color& color) { mInstance().applyColor(color); }
    // Class-wide state back to a fresh process, for tests.
    static void reset();

    void start() override;

    const std::string& buffer() const { return mBuffer; }
    bool isLocked() const { return mIsLocked; }
    static engine::PlainTextLabel* consoleLabel() { return sConsoleLabel.get(); }

private:
    static DebugEngine& build();
    void addLine(std::string_view text);
    void clearConsole();
    void lockConsole(bool locked);
    void applyColor(const engine::Color& color);

    static bool sIsAvailable;
    static engine::Ref<DebugEngine> sConsole;
    static engine::Ref<engine::PlainTextLabel> sConsoleLabel;

    std::string mBuffer;
    bool mIsLocked = false;
    std::int32_t mFps = 0;
};

}  // namespace tw
