/*
 * Runs a program as a child process, with its environment adjusted and its output sent to files,
 * and tracks it by pid until it is reaped. The constructor spawns the child and the wait polls for
 * its exit. Once the wait has reaped it, neither a signal nor the destructor touches the pid
 * again, since the system may have given that number to another process.
 */
#include "child_process.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tw_test {

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
                           const std::string& stdoutFile, const std::string& stderrFile) {
    // A bare NAME has no '=', so find gives npos and substr returns the whole entry:
    // WAYLAND_DISPLAY then matches WAYLAND_DISPLAY=wayland-0.
    auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const bool changed = std::any_of(extraEnv.begin(), extraEnv.end(),
                                         [&](const std::string& x) { return nameOf(x) == nameOf(entry); });
        if (!changed) env.push_back(entry);
    }
    for (const std::string& x : extraEnv) {
        if (x.find('=') != std::string::npos) env.push_back(x);
    }
    std::vector<char*> argp;
    for (const std::string& a : argv) argp.push_back(const_cast<char*>(a.c_str()));
    argp.push_back(nullptr);
    std::vector<char*> envp;
    // These pointers reach into the strings of env, so env has to be complete first: a later
    // push_back could move them.
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    // A failed spawn leaves mPid at -1, which started() reports and the other methods take as
    // nothing to do.
    if (posix_spawnp(&pid, argp[0], &actions, nullptr, argp.data(), envp.data()) == 0) mPid = pid;
    posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
    if (mPid > 0 && !mEnded) {
        ::kill(mPid, SIGKILL);
        ::waitpid(mPid, nullptr, 0);
    }
}

void ChildProcess::signal(int number) const {
    if (mPid > 0 && !mEnded) ::kill(mPid, number);
}

std::optional<int> ChildProcess::waitForExit(std::chrono::seconds bound) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (mPid > 0 && !mEnded) {
        int status = 0;
        const pid_t done = ::waitpid(mPid, &status, WNOHANG);
        if (done == mPid) {
            mEnded = true;
            // A child ended by a signal leaves mExitCode empty, though mEnded is set.
            if (WIFEXITED(status)) mExitCode = WEXITSTATUS(status);
            break;
        }
        // Checked after waitpid, so even a bound of zero looks for the exit once.
        if (std::chrono::steady_clock::now() > end) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return mExitCode;
}

std::optional<int> runToEnd(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
                            const std::string& stdoutFile, const std::string& stderrFile,
                            std::chrono::seconds bound) {
    ChildProcess child(argv, extraEnv, stdoutFile, stderrFile);
    return child.waitForExit(bound);
}

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    // An unset PATH reads as no folders, so the answer is false.
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (!folder.empty() && ::access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

}  // namespace tw_test
