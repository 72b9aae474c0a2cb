// The game's window: SDL's video, one resizable window and its OpenGL 3.3
// core context, with vsync asked for.
#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/core/math.h"
#include "engine/platform/screen.h"

namespace quarnel::window {

class SdlWindow {
public:
    // Throws std::runtime_error saying why there is no window.
    SdlWindow(const std::string& title, int width, int height);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    engine::Vec2 window_size() const;
    engine::Vec2 drawable_size() const;
    engine::Resolution display_resolution() const;
    // The display's pixels per inch, 96 where SDL cannot tell.
    float display_dpi() const;
    bool touch_screen() const { return SDL_GetNumTouchDevices() > 0; }
    bool full_screen() const;
    // Full screen takes the display; windowed takes the size asked for.
    void apply(engine::Resolution size, bool full_screen);
    void swap() { SDL_GL_SwapWindow(window_); }
    // Whether a swap waits for the display's refresh (on at opening).
    void set_vsync(bool on) { SDL_GL_SetSwapInterval(on ? 1 : 0); }
    // Puts the cursor at a window point.
    void warp_cursor(engine::Vec2 at) {
        SDL_WarpMouseInWindow(window_, static_cast<int>(at.x), static_cast<int>(at.y));
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

}  // namespace quarnel::window
