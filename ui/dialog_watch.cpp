/*
 * Logs a dialog's opening at once and its closing at the first poll that finds it inactive, so
 * later polls add nothing.
 */
#include "ui/dialog_watch.h"

#include "engine/base/log.h"

namespace tw {

void DialogWatch::opened(bool active, std::string_view what) {
    if (!active) return;
    mOpen = true;
    engine::Log::info("[UIManagerWindow] " + std::string(what) + " opened");
}

void DialogWatch::poll(bool active, std::string_view result) {
    if (!mOpen || active) return;
    mOpen = false;
    std::string line = "[UIManagerWindow] " + mName + " closed";
    if (!result.empty()) line += ", " + std::string(result);
    engine::Log::info(line);
}

}  // namespace tw
