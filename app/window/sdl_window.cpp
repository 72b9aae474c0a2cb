/*
 * Opens SDL's video, a window and an OpenGL context in that order, each needing the one before,
 * and closes them in reverse. A constructor that fails midway undoes the steps already taken, so a
 * finished object has both window and context. Size and display queries ask SDL afresh on each
 * call, so they follow a resize or a move to another display.
 */
#include "app/window/sdl_window.h"

#include <stdexcept>

namespace quarnel::window {

namespace {

std::runtime_error sdl_failure(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

}  // namespace

SdlWindow::SdlWindow(const std::string& title, int width, int height) {
    // Touches come as fingers; as a mouse too they would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw sdl_failure("no display");
    // The attributes must be set before the window and context are created, since SDL reads them
    // then.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // The destructor does not run when a constructor throws, so each failure branch releases what
    // is already open.
    if (!window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw sdl_failure("cannot open a window");
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw sdl_failure("no OpenGL 3.3 core context");
    }
    SDL_GL_SetSwapInterval(1);  // where the display refuses, the frame pacer still holds the rate
}

SdlWindow::~SdlWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

engine::Vec2 SdlWindow::window_size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

engine::Vec2 SdlWindow::drawable_size() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

engine::Resolution SdlWindow::display_resolution() const {
    SDL_DisplayMode mode{};
    // If the window's display cannot be found, the index is negative, the mode query fails too and
    // the fallback applies.
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) != 0) return {1920, 1080};
    return {mode.w, mode.h};
}

float SdlWindow::display_dpi() const {
    float diagonal = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &diagonal, nullptr, nullptr) != 0 || !(diagonal > 0))
        return 96;
    return diagonal;
}

// SDL_WINDOW_FULLSCREEN_DESKTOP includes this bit, so the test also covers the mode apply() sets.
bool SdlWindow::full_screen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

// The desktop kind of full screen keeps the display's current mode, so `size` goes unused there.
void SdlWindow::apply(engine::Resolution size, bool full_screen) {
    SDL_SetWindowFullscreen(window_, full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!full_screen) SDL_SetWindowSize(window_, size.width, size.height);
}

}  // namespace quarnel::window
