/*
 * Ties the window to the engine's frame: pollEvents drains the player's input, and draw turns the
 * engine's scenes and canvases into a draw list, a rendered frame and then a presented picture.
 * The object is registered as an engine module from constructor to destructor, so the engine must
 * outlive it. One failed frame ends drawing for good, while pollEvents goes on working.
 */
#include "engine/platform/game_window.h"

#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "engine/platform/detail/sdl_window.h"
#include "engine/ui/ui_raycaster.h"

namespace engine {

std::unique_ptr<GameWindow> GameWindow::open(Engine& engine, std::optional<ScreenSize> screen, std::string& error) {
    std::unique_ptr<detail::SdlWindow> window = detail::SdlWindow::open("Tiddlewhirl", screen, error);
    if (!window) return nullptr;
    // The constructor is private and out of reach for std::make_unique, hence the plain new.
    return std::unique_ptr<GameWindow>(new GameWindow(engine, std::move(window)));
}

GameWindow::GameWindow(Engine& engine, std::unique_ptr<detail::SdlWindow> window)
    : mEngine(engine), mWindow(std::move(window)) {
    engine.addModule(*this);
}

GameWindow::~GameWindow() { mEngine.removeModule(*this); }

ScreenSize GameWindow::screen() const { return mWindow->screen(); }

std::vector<WindowEvent> GameWindow::pollEvents(bool textField) {
    std::vector<WindowEvent> events;
    mWindow->poll(textField, events);
    return events;
}

void GameWindow::draw() {
    if (!mDrawNext || mFailed) return;
    const ScreenSize screen = mWindow->screen();
    const std::vector<Canvas*> canvases = UiRaycaster(mEngine.get<UiModule>().canvases(), mEngine.scenes()).drawOrder();
    const DrawList list = mBuilder.build(mEngine.scenes(), canvases, screen.width, screen.height);
    std::string error;
    std::optional<Frame> frame = mRenderer.draw(list, error);
    // present is reached only when there is a frame to dereference.
    if (!frame || !mWindow->present(*frame, error)) {
        // Once is enough: the game plays on with a window that shows what it last could.
        Log::error("[GameWindow] the frame could not be shown: " + error);
        mFailed = true;
        return;
    }
    // Skipped and failed draws return earlier and are not counted.
    ++mFramesPresented;
}

}  // namespace engine
