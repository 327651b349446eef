#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace tw {

// Tells the player's trace when a dialog under the window root opens and
// closes, as "[UIManagerWindow] ..." lines.
class DialogWatch {
public:
    explicit DialogWatch(std::string name) : mName(std::move(name)) {}

    // Right after the dialog was asked to open; `what` says what it shows.
    void opened(bool active, std::string_view what);
    // Once a frame, after the dialogs ran; `result` ends the closing line.
    void poll(bool active, std::string_view result = {});

private:
    std::string mName;
    bool mOpen = false;
};

}  // namespace tw
