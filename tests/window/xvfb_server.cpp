/*
 * Starts Xvfb and learns its display number through a pipe whose write end the child inherits. The
 * number is read byte by byte up to the newline, and the running process then passes to the
 * returned object, which kills it when destroyed.
 */
#include "xvfb_server.h"

#include <chrono>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace tw_test {

std::unique_ptr<XvfbServer> XvfbServer::start(const std::string& logFile, std::string& error) {
    int fds[2];
    if (::pipe(fds) != 0) {
        error = "no pipe for -displayfd";
        return nullptr;
    }
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    auto process = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24",
                                 "-nolisten", "tcp"},
        std::vector<std::string>{}, logFile, logFile);
    ::close(fds[1]);
    // The display number arrives as a line once the server accepts clients.
    std::string number;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (process->started() && std::chrono::steady_clock::now() < end) {
        pollfd p{fds[0], POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        char c = 0;
        // Our copy of the write end is closed, so if Xvfb dies the read returns 0 and the wait
        // ends early.
        if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    ::close(fds[0]);
    if (number.empty()) {
        error = "Xvfb gave no display number (see " + logFile + ")";
        return nullptr;
    }
    return std::unique_ptr<XvfbServer>(new XvfbServer(std::move(process), ":" + number));
}

}  // namespace tw_test
