/*
 * Drives the engine in real time: each pass takes the window's events, steps one frame, then
 * sleeps until the pacer's next time. Typed characters collect in a KeyboardText and reach the
 * input only on submit, while touches and Back go there directly. Closing the window or a quit
 * signal ends the loop before another step.
 */
#include "app/live_play.h"

#include "app/keyboard_text.h"
#include "engine/input/live_input_source.h"
#include "engine/loop/engine.h"
#include "engine/loop/frame_pacer.h"
#include "engine/platform/application.h"
#include "engine/platform/game_window.h"
#include "engine/platform/quit_signals.h"

#include <chrono>
#include <thread>

namespace app {
namespace {

// Unaffected by changes to the wall clock. The pacer and sleepUntil must share this clock, as
// their times are compared.
double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void sleepUntil(double seconds) {
    const double wait = seconds - steadySeconds();
    // A late frame has a wait of zero or less and goes on at once.
    if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

// Hands the window's events to the input and the scenes; false once the window is closed.
bool takeEvents(engine::Engine& engine, engine::GameWindow& window, engine::LiveInputSource& input,
                KeyboardText& keyboard) {
    using Kind = engine::WindowEvent::Kind;
    using engine::InputEventKind;
    bool open = true;
    // follow() runs before the events are handled, so typed text goes to the field showing now.
    for (const engine::WindowEvent& e : window.pollEvents(keyboard.follow(engine.scenes()))) {
        switch (e.kind) {
        case Kind::FingerDown:
            input.add({.kind = InputEventKind::Down, .fingerId = e.finger, .position = e.position});
            break;
        case Kind::FingerMove:
            input.add({.kind = InputEventKind::Move, .fingerId = e.finger, .position = e.position});
            break;
        case Kind::FingerUp: input.add({.kind = InputEventKind::Up, .fingerId = e.finger}); break;
        case Kind::Back: input.add({.kind = InputEventKind::Back}); break;
        case Kind::TextTyped: keyboard.type(e.text); break;
        case Kind::TextErase: keyboard.erase(); break;
        case Kind::TextSubmit:
            if (auto submission = keyboard.submit()) input.add(*submission);
            break;
        case Kind::FocusLost: engine.scenes().sendApplicationPause(true); break;
        case Kind::FocusGained: engine.scenes().sendApplicationPause(false); break;
        // The rest of the batch is still handled.
        case Kind::Close: open = false; break;
        }
    }
    return open;
}

}  // namespace

LivePlayCount playLive(engine::Engine& engine, engine::GameWindow& window, engine::LiveInputSource& input,
                       const std::function<void()>& afterStep) {
    engine::QuitSignals signals;
    KeyboardText keyboard;
    engine::FramePacer pacer(engine.clock().frameTime(), steadySeconds());
    while (true) {
        if (!takeEvents(engine, window, input, keyboard) || engine::QuitSignals::raised()) {
            engine::Application::quit();
            break;
        }
        // Decides only about drawing; the step below runs either way, so game time keeps up when a
        // frame isn't drawn.
        window.setDrawNext(pacer.drawNext(steadySeconds()));
        engine.step();
        afterStep();
        // Comes before the quit check, so the last frame is reported to the pacer too, and
        // quitting skips the sleep.
        const double next = pacer.frameDone(steadySeconds());
        if (engine::Application::quitRequested()) break;
        sleepUntil(next);
    }
    return {.frames = pacer.frames(), .missed = pacer.missed()};
}

}  // namespace app
