#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace tw_test {

// A program run beside the test, its standard output and error going to
// files. Ended with SIGKILL if the test lets go of it still running.
class ChildProcess {
public:
    // extraEnv: changes to the test's own environment, "NAME=value" to set
    // one, a bare "NAME" to leave it out.
    // The child inherits every descriptor not marked close-on-exec.
    ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
                 const std::string& stdoutFile, const std::string& stderrFile);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return mPid > 0; }
    void signal(int number) const;
    // The exit code once it has ended within the bound; nullopt if it has
    // not, or if a signal ended it.
    std::optional<int> waitForExit(std::chrono::seconds bound);

private:
    int mPid = -1;
    bool mEnded = false;
    std::optional<int> mExitCode;
};

// Runs a program to its end (bounded) and returns its exit code.
std::optional<int> runToEnd(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
                            const std::string& stdoutFile, const std::string& stderrFile,
                            std::chrono::seconds bound);

// Whether a program of that name is on PATH.
bool onPath(const std::string& program);

}  // namespace tw_test
