#include "engine/base/time.h"

#include "engine/base/log.h"
#include "engine/loop/engine.h"

namespace engine {

FrameClock& Time::clock() {
    if (Engine* engine = Engine::current()) return engine->clock();
    Log::error("[Time] no engine; reading an idle clock");
    // Fresh every time, so a write through it leaks into no later reading.
    static FrameClock idle;
    idle = FrameClock();
    return idle;
}

}  // namespace engine
