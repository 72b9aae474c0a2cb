// `quarnel window`: plays a scene in a window, with an optional script that
// drives it through the window's own input, as `quarnel play --script` does
// headless.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "app/command.h"
#include "app/play_command.h"

namespace quarnel::window {

struct WindowOptions {
    std::optional<std::string> scene;  // else the script's, else the default
    std::filesystem::path content_dir;
    std::filesystem::path data_dir;
    std::filesystem::path script;       // empty: none; the player closes the window
    bool input_only = false;            // the script plays as if it began with `input-only`
    std::filesystem::path screenshots;  // where F9's pictures go; empty: the working folder
    std::filesystem::path record;       // where the session is recorded as a script; empty: nowhere
    int width = 1280;
    int height = 720;
    // The share of the window's width and height the 3D view is drawn at and
    // stretched from; the UI stays at the window's own pixels.
    float render_scale = 1;
    // The 3D view's anti-aliasing (WorldRenderer::set_antialiasing); empty
    // leaves the renderer's own choice.
    std::optional<int> antialiasing;
    bool read_only = false;  // beside a game that holds the data folder, writing nothing
    // With a script, full-screen ads end as the scene's ad settings say, as
    // headless; this makes them wait for the script's clicks, as for a player's.
    bool player_ads = false;
    // With a script, its frames keep real time, to be watched; else they run
    // as fast as the window draws them, the game's time unchanged.
    bool real_time = false;
};

// There is no display, or SDL could not open a window or its OpenGL context on it.
struct WindowUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Why no window can be tried here, or empty when the environment names a display.
std::string no_display_reason(const Environment& env);

// The exit code. Throws UsageError for a bad scene, script or folder,
// FolderInUse when another game holds the data folder and WindowUnavailable
// when no window opens.
int run_window(const WindowOptions& options, std::ostream& out, std::ostream& err);

}  // namespace quarnel::window
