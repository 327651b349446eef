#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tw_test {

// Top-down RGB pixels of a window as the X server holds them.
struct WindowPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // rows from the top
};

// A connection to the test's X server, for what xdotool cannot do: reading
// a window's pixels and asking it to close as a window manager would.
class XClient {
public:
    static std::unique_ptr<XClient> open(const std::string& display);
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    // The id of the mapped window of that name, waiting for it up to the bound.
    std::optional<unsigned long> waitForWindow(const std::string& name, std::chrono::seconds bound);
    std::optional<WindowPixels> grab(unsigned long window);
    // A WM_DELETE_WINDOW client message, the window manager's close button.
    bool askToClose(unsigned long window);

private:
    explicit XClient(void* display) : mDisplay(display) {}
    void* mDisplay;  // Display*
};

}  // namespace tw_test
