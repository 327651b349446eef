#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view logLevelName(LogLevel level);

// Tagged lines, "[ClassName] message". Sinks see every line; the default
// console output writes warnings and errors to stderr and can be turned off.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void info(std::string_view message);
    static void warning(std::string_view message);
    static void error(std::string_view message);
    static void write(LogLevel level, std::string_view message);
    // Whether a line of this level reaches anyone: a line dearer to build
    // than to skip asks first.
    static bool printing(LogLevel level);

    // Returns an id for removeSink.
    static int addSink(Sink sink);
    static void removeSink(int id);
    static void setConsoleLevel(LogLevel minimum);
    static void setConsoleEnabled(bool enabled);
};

struct LogEntry {
    LogLevel level;
    std::string message;
};

// Records every line written while it lives; console output is muted
// meanwhile so expected warnings do not clutter test output.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return mEntries; }
    bool contains(std::string_view fragment) const;
    int count(LogLevel level) const;
    void clear() { mEntries.clear(); }

private:
    std::vector<LogEntry> mEntries;
    int mSinkId;
};

}  // namespace engine
