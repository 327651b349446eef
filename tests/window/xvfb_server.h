#pragma once

#include "child_process.h"

#include <memory>
#include <string>

namespace tw_test {

// An X server of the test's own: Xvfb picks a free display number and tells
// it through -displayfd, so tests running side by side never share one.
class XvfbServer {
public:
    // Null, with error, when Xvfb did not come up within a generous bound.
    static std::unique_ptr<XvfbServer> start(const std::string& logFile, std::string& error);

    const std::string& display() const { return mDisplay; }  // ":N"

private:
    explicit XvfbServer(std::unique_ptr<ChildProcess> process, std::string display)
        : mProcess(std::move(process)), mDisplay(std::move(display)) {}

    std::unique_ptr<ChildProcess> mProcess;
    std::string mDisplay;
};

}  // namespace tw_test
