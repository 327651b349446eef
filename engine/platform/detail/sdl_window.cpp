/*
 * Opens an SDL window, turns its input into WindowEvents and shows finished frames in it. open()
 * brings up video, window, renderer and texture in that order, each needing the one before, and
 * the destructor undoes as much as was reached. poll() drains SDL's queue through translate(),
 * which maps pointer positions through letterbox(), the function that also places the picture in
 * present().
 */
#include "engine/platform/detail/sdl_window.h"

#include "engine/platform/window_geometry.h"

#include <cstring>

namespace engine::detail {

// On failure returns nullptr with the reason in error. The unique_ptr already owns the half-built
// window, so each early return after its creation releases just what was made so far.
std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, std::optional<ScreenSize> screen,
                                           std::string& error) {
    const std::string noDisplay = "no display to open a window on (set DISPLAY, or play headless without --window)";
    // Probing drivers without one prints the drivers' own complaints; one line of ours says it.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        error = noDisplay;
        return nullptr;
    }
    // SDL reads this hint while starting video, so it must be set before SDL_InitSubSystem. With a
    // Wayland display X11 remains the second choice; without one only X11 is tried.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<SdlWindow> window(new SdlWindow);
    // The run turns SIGINT and SIGTERM into its own quit; SDL must not take them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Software blits into the X server's own image of the window: the picture
    // is already drawn, and any GL of SDL's (an accelerated renderer, or a GL
    // texture standing in for the window surface) would have its calls land in
    // the OSMesa library this process draws with.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = noDisplay + ": " + SDL_GetError();
        return nullptr;
    }
    // Set only after a successful start, so the destructor does not quit a subsystem that this
    // window never started.
    window->mVideoStarted = true;
    // SDL falls back to drivers that show nothing; a play needs a real display.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver.empty() || driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        error = noDisplay;
        return nullptr;
    }
    // The usable bounds leave out panels and docks. The full bounds are the second choice, and the
    // design size stays if neither query answers.
    SDL_Rect usable{0, 0, cDesignScreen.width, cDesignScreen.height};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    // The size the game sees is settled here and sizes the texture. The window may open at another
    // size and be resized; only the letterbox follows that.
    window->mScreen = screen.value_or(defaultWindowScreen(usable.w, usable.h));
    const ScreenSize opening = openingWindowSize(window->mScreen, usable.w, usable.h);
    window->mWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opening.width,
                                       opening.height, SDL_WINDOW_RESIZABLE);
    // Index -1 lets SDL pick the render driver, which is where the software hint above takes
    // effect.
    if (window->mWindow) window->mRenderer = SDL_CreateRenderer(window->mWindow, -1, 0);
    if (window->mRenderer) {
        // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which lets present()
        // copy rows without converting them. Streaming access is what allows the texture to be
        // locked.
        window->mTexture = SDL_CreateTexture(window->mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                             window->mScreen.width, window->mScreen.height);
    }
    // Each step above runs only if the one before succeeded, so a missing texture stands for a
    // failure of any of the three.
    if (!window->mTexture) {
        error = std::string("the window could not be made (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Text input is started only while a text field has the keyboard.
    SDL_StopTextInput();
    return window;
}

// Reverse order of creation: destroying a renderer also frees its textures, so mTexture would
// dangle if the renderer went first. The checks serve windows that open() gave up on halfway.
SdlWindow::~SdlWindow() {
    if (mTexture) SDL_DestroyTexture(mTexture);
    if (mRenderer) SDL_DestroyRenderer(mRenderer);
    if (mWindow) SDL_DestroyWindow(mWindow);
    if (mVideoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Asks for the window size each time, so positions stay right after a resize.
Vector2 SdlWindow::toScreen(float windowX, float windowY) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(mWindow, &width, &height);
    return windowToScreen(letterbox(width, height, mScreen), mScreen, windowX, windowY);
}

void SdlWindow::setTextInput(bool on) {
    // poll() passes the wish on every call; only a change may reach SDL.
    if (on == mTextInput) return;
    mTextInput = on;
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

// Appends to out without clearing it, and returns once SDL's queue is empty.
void SdlWindow::poll(bool textField, std::vector<WindowEvent>& out) {
    setTextInput(textField);
    SDL_Event event;
    while (SDL_PollEvent(&event)) translate(event, textField, out);
}

void SdlWindow::translate(const SDL_Event& event, bool textField, std::vector<WindowEvent>& out) {
    using Kind = WindowEvent::Kind;
    using Button = PointerFingers::Button;
    // Any button other than left and right gives nullopt and is ignored by both callers.
    auto button = [](std::uint8_t sdl) -> std::optional<Button> {
        if (sdl == SDL_BUTTON_LEFT) return Button::Left;
        if (sdl == SDL_BUTTON_RIGHT) return Button::Right;
        return std::nullopt;
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // Touches reach us as touch events; their made-up mouse twins would be a second finger.
        if (event.button.which == SDL_TOUCH_MOUSEID) return;
        if (auto b = button(event.button.button)) mFingers.press(*b, toScreen(event.button.x, event.button.y), out);
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID) return;
        if (auto b = button(event.button.button)) mFingers.release(*b, out);
        return;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        mFingers.moveMouse(toScreen(event.motion.x, event.motion.y), out);
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(mWindow, &width, &height);
        // SDL gives touch positions as fractions of the window, so they are scaled to window units
        // first: x 0.25 in a window 800 wide is 200.
        const Vector2 at = toScreen(event.tfinger.x * float(width), event.tfinger.y * float(height));
        const std::int64_t id = event.tfinger.fingerId;
        if (event.type == SDL_FINGERDOWN) mFingers.touchDown(id, at, out);
        if (event.type == SDL_FINGERMOTION) mFingers.touchMove(id, at, out);
        if (event.type == SDL_FINGERUP) mFingers.touchUp(id, out);
        return;
    }
    case SDL_KEYDOWN: {
        const SDL_Keycode key = event.key.keysym.sym;
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
            // A held key sends repeats; only the first press counts, or one long press would go
            // back several times.
            if (!event.key.repeat) out.push_back({.kind = Kind::Back});
        } else if (key == SDLK_BACKSPACE) {
            // While a text field has the keyboard, repeats are wanted, so holding the key keeps
            // erasing. Otherwise backspace is a Back key and repeats are ignored.
            if (textField) {
                out.push_back({.kind = Kind::TextErase});
            } else if (!event.key.repeat) {
                out.push_back({.kind = Kind::Back});
            }
        } else if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && textField && !event.key.repeat) {
            out.push_back({.kind = Kind::TextSubmit});
        }
        return;
    }
    case SDL_TEXTINPUT:
        if (textField) out.push_back({.kind = Kind::TextTyped, .text = event.text.text});
        return;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out.push_back({.kind = Kind::FocusLost});
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) out.push_back({.kind = Kind::FocusGained});
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) out.push_back({.kind = Kind::Close});
        return;
    // SDL by default also sends this when the last window is closed, so one click can yield two
    // Close events.
    case SDL_QUIT:
        out.push_back({.kind = Kind::Close});
        return;
    default:
        return;
    }
}

bool SdlWindow::present(const Frame& frame, std::string& error) {
    // The texture was made in the size of mScreen; a larger frame would make the copy below write
    // beyond it.
    if (frame.width() != mScreen.width || frame.height() != mScreen.height) {
        error = "a frame of another size than the screen";
        return false;
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(mRenderer, &width, &height);
    const WindowRect box = letterbox(width, height, mScreen);
    const SDL_Rect target{box.x, box.y, box.width, box.height};
    // The frame's rows run bottom-up, the texture's top-down: turned over
    // while copying, which costs far less than a flipped blit in software.
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(mTexture, nullptr, &pixels, &pitch) != 0) {
        error = SDL_GetError();
        return false;
    }
    const std::size_t rowBytes = std::size_t(frame.width()) * 4;
    for (int row = 0; row < frame.height(); ++row) {
        // The texture's rows may be padded, so the target steps by pitch and the source by
        // rowBytes. In a frame 720 rows high, texture row 0 takes frame row 719.
        std::memcpy(static_cast<std::uint8_t*>(pixels) + std::size_t(row) * std::size_t(pitch),
                    frame.bytes().data() + std::size_t(frame.height() - 1 - row) * rowBytes, rowBytes);
    }
    SDL_UnlockTexture(mTexture);
    // The clear paints the bars beside the picture black; the renderer does not promise to keep
    // earlier contents after a present.
    if (SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255) != 0 || SDL_RenderClear(mRenderer) != 0 ||
        SDL_RenderCopy(mRenderer, mTexture, nullptr, &target) != 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_RenderPresent(mRenderer);
    return true;
}

}  // namespace engine::detail
