#pragma once

#include <cstdint>
#include <functional>

namespace engine {
class Engine;
class GameWindow;
class LiveInputSource;
}  // namespace engine

namespace app {

struct LivePlayCount {
    std::int64_t frames = 0;
    std::int64_t missed = 0;  // frames not ready by their time on the display
};

// Plays frames in real time, each of the engine's fixed frame length, with
// the window's input, until the game quits, the window is closed or SIGINT
// or SIGTERM arrives; the last two quit as the platform's quit does.
// afterStep runs after every frame's step.
LivePlayCount playLive(engine::Engine& engine, engine::GameWindow& window, engine::LiveInputSource& input,
                       const std::function<void()>& afterStep);

}  // namespace app
