#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Local stand-in for leaving the game: URLs that would open another app
// ("market://details?id=...", web pages) are recorded, and a quit is only a
// request that the runner honours by ending the run.
class Application {
public:
    static void openURL(std::string_view url);  // an empty URL is dropped with a warning
    static void quit();

    static const std::vector<std::string>& openedURLs();
    static bool quitRequested();
    static void reset();
};

}  // namespace engine
