#pragma once

#include "engine/input/screen_size.h"
#include "engine/platform/pointer_fingers.h"
#include "engine/platform/window_event.h"
#include "engine/render/frame.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::detail {

// The SDL window, its renderer and the streaming texture each drawn frame is
// uploaded to. The frame is drawn by Mesa offscreen and only copied here, so
// no GL context of the window system meets the renderer's GL calls.
class SdlWindow {
public:
    // screen: the size the game sees; nullopt picks one that fits the display.
    static std::unique_ptr<SdlWindow> open(const std::string& title, std::optional<ScreenSize> screen,
                                           std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    ScreenSize screen() const { return mScreen; }

    // textField: a text field has the keyboard, so keys edit it.
    void poll(bool textField, std::vector<WindowEvent>& out);
    bool present(const Frame& frame, std::string& error);

private:
    SdlWindow() = default;
    void translate(const SDL_Event& event, bool textField, std::vector<WindowEvent>& out);
    Vector2 toScreen(float windowX, float windowY) const;
    void setTextInput(bool on);

    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    SDL_Texture* mTexture = nullptr;
    bool mVideoStarted = false;
    bool mTextInput = false;
    ScreenSize mScreen;
    PointerFingers mFingers;
};

}  // namespace engine::detail
