#pragma once

namespace engine {
class Engine;
}  // namespace engine

namespace app {

// The game's own modules, added to an engine (which has its standard ones)
// before the first scene loads, by the runner and the whole-game tests.
void addGameModules(engine::Engine& engine);

}  // namespace app
