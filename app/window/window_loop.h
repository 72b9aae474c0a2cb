// One frame of the window after another: the window's events into the
// engine's input, the world's step at the real frame time, the window's size
// and full-screen state kept in step with the engine's screen both ways, the
// world and the UI drawn, shown and paced.
#pragma once

#include "app/window/frame_pacer.h"
#include "app/render/frame_target.h"
#include "app/window/input_mapper.h"
#include "app/window/sdl_window.h"
#include "app/render/ui_renderer.h"
#include "app/render/world_renderer.h"
#include "engine/core/world.h"
#include "engine/platform/screen.h"

namespace quarnel::window {

class WindowLoop {
public:
    WindowLoop(engine::World& world, SdlWindow& window);
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    void frame();
    // The player closed the window or the game quit.
    bool closed() const { return closed_; }
    InputMapper& input() { return input_; }

private:
    bool ui_at(engine::Vec2 screen_point) const;
    void take_events();
    void follow_window();  // a resize by the player reaches the screen
    void follow_game();    // a resolution the game set reaches the window
    void draw();

    engine::World& world_;
    SdlWindow& window_;
    engine::Screen& screen_;
    InputMapper input_;
    render::FrameTarget target_;
    render::WorldRenderer world_renderer_;
    render::UiRenderer ui_renderer_;
    FramePacer pacer_;
    engine::Resolution shown_size_;
    bool shown_full_screen_ = false;
    bool mouse_captured_ = false;
    bool closed_ = false;
};

}  // namespace quarnel::window
