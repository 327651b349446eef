/*
 * Sends each line to stderr, if the console settings let it through, and then to the registered
 * sinks whatever its level. Console settings, sinks and the number of live captures sit in one
 * program-wide state without a lock. A LogCapture is itself a sink that also raises the capture
 * count, which mutes the console.
 */
#include "engine/base/log.h"

#include "engine/base/listener_list.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct LogState {
    ListenerList<Log::Sink> sinks;
    LogLevel consoleLevel = LogLevel::Warning;
    bool consoleEnabled = true;
    // A count, not a flag, so with nested captures the console stays muted until the last one
    // ends.
    int captures = 0;
};

// Created on first use, so code running during static initialization can already log.
LogState& state() {
    static LogState s;
    return s;
}

bool toConsole(const LogState& s, LogLevel level) {
    // The level test relies on LogLevel being declared in rising order of severity.
    return s.consoleEnabled && s.captures == 0 && level >= s.consoleLevel;
}

}  // namespace

std::string_view logLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::info(std::string_view message) { write(LogLevel::Info, message); }
void Log::warning(std::string_view message) { write(LogLevel::Warning, message); }
void Log::error(std::string_view message) { write(LogLevel::Error, message); }

bool Log::printing(LogLevel level) {
    const LogState& s = state();
    return toConsole(s, level) || !s.sinks.empty();
}

void Log::write(LogLevel level, std::string_view message) {
    LogState& s = state();
    if (toConsole(s, level)) {
        // Lengths are passed explicitly because a string_view need not end in a null character.
        std::fprintf(stderr, "%.*s: %.*s\n", int(logLevelName(level).size()), logLevelName(level).data(),
                     int(message.size()), message.data());
    }
    s.sinks.tell(level, message);
}

int Log::addSink(Sink sink) { return state().sinks.add(std::move(sink)); }

void Log::removeSink(int id) { state().sinks.remove(id); }

void Log::setConsoleLevel(LogLevel minimum) { state().consoleLevel = minimum; }
void Log::setConsoleEnabled(bool enabled) { state().consoleEnabled = enabled; }

LogCapture::LogCapture()
    : mSinkId(Log::addSink([this](LogLevel level, std::string_view message) {
          mEntries.push_back({level, std::string(message)});
      })) {
    ++state().captures;
}

LogCapture::~LogCapture() {
    // Unregistered before the members are destroyed, so no later line is written into a dead
    // vector.
    Log::removeSink(mSinkId);
    --state().captures;
}

bool LogCapture::contains(std::string_view fragment) const {
    return std::any_of(mEntries.begin(), mEntries.end(),
                       [&](const LogEntry& e) { return e.message.find(fragment) != std::string::npos; });
}

int LogCapture::count(LogLevel level) const {
    return int(std::count_if(mEntries.begin(), mEntries.end(), [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace engine
