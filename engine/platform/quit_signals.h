#pragma once

namespace engine {

// While alive, SIGINT and SIGTERM no longer end the process: they are noted,
// and the run asks raised() once a frame and quits as the platform does.
// The handlers before are back when it ends. One at a time.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    static bool raised();
};

}  // namespace engine
