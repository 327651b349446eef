#pragma once

#include "engine/input/screen_size.h"
#include "engine/loop/engine_module.h"
#include "engine/platform/window_event.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/frame_renderer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Engine;

namespace detail {
class SdlWindow;
}

// The game's window, titled "Tiddlewhirl": reports the player's input as
// window events and, in the frame's drawing phase, shows the screen the
// offscreen renderer draws from the same draw list a capture uses. The
// screen size is fixed when the window opens; resizing the window scales
// the picture, letterboxed, and never changes what the game sees.
class GameWindow : public EngineModule {
public:
    // screen: the game's screen; nullopt picks a portrait one that fits the
    // display. Null, with error saying why, when there is no display.
    static std::unique_ptr<GameWindow> open(Engine& engine, std::optional<ScreenSize> screen, std::string& error);
    ~GameWindow() override;
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    ScreenSize screen() const;

    // Everything that happened since the last call. textField: a text field
    // has the keyboard, so typing and Backspace edit it.
    std::vector<WindowEvent> pollEvents(bool textField);

    // Whether the next drawing phase draws; a run that falls behind the
    // clock skips draws to catch up.
    void setDrawNext(bool draw) { mDrawNext = draw; }
    int framesPresented() const { return mFramesPresented; }

    void draw() override;

private:
    GameWindow(Engine& engine, std::unique_ptr<detail::SdlWindow> window);

    Engine& mEngine;
    std::unique_ptr<detail::SdlWindow> mWindow;
    DrawListBuilder mBuilder;
    FrameRenderer mRenderer;
    bool mDrawNext = true;
    bool mFailed = false;
    int mFramesPresented = 0;
};

}  // namespace engine
