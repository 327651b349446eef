/*
 * Notes opened URLs and a quit request in one process-wide state for others to read; nothing here
 * launches an app or ends the process.
 */
#include "engine/platform/application.h"

#include "engine/base/log.h"

namespace engine {
namespace {

struct ApplicationState {
    std::vector<std::string> openedURLs;
    bool quitRequested = false;
};

ApplicationState& state() {
    static ApplicationState s;
    return s;
}

}  // namespace

void Application::openURL(std::string_view url) {
    if (url.empty()) {
        Log::warning("[Application] openURL without a URL dropped");
        return;
    }
    state().openedURLs.emplace_back(url);
}

void Application::quit() {
    // Logged for the first request only; repeated quits stay silent until reset().
    if (!state().quitRequested) Log::info("[Application] quit requested");
    state().quitRequested = true;
}

const std::vector<std::string>& Application::openedURLs() { return state().openedURLs; }

bool Application::quitRequested() { return state().quitRequested; }

void Application::reset() { state() = ApplicationState{}; }

}  // namespace engine
