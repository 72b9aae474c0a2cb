// One frame of the window after another: the window's events into the
// engine's input, the world's steps of the fixed frame time that real time
// has made due, the window's size and full-screen state kept in step with the
// engine's screen both ways, the world and the UI drawn, shown and paced.
//
// The first frame loads the scene with no input, as a headless play's does;
// the window's events wait in its queue for the second. Sound plays where an
// output device opens; M mutes and unmutes it.
#pragma once

#include "app/frontend/frame_pacer.h"
#include "app/frontend/input_mapper.h"
#include "app/input_recorder.h"
#include "app/render/ad_overlay.h"
#include "app/render/frame_target.h"
#include "app/render/picture_clock.h"
#include "app/render/ui_renderer.h"
#include "app/render/world_renderer.h"
#include "app/sound/sound_mixer.h"
#include "app/window/sdl_window.h"
#include "engine/core/world.h"
#include "engine/platform/screen.h"

namespace quarnel::window {

class WindowLoop {
public:
    // With `player_at_screen`, full-screen ads wait for the player (ad_overlay.h).
    WindowLoop(engine::World& world, SdlWindow& window, double step_seconds, bool player_at_screen);
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    // A frame of real time: the steps that fell due.
    void frame();
    // A frame of exactly one step of `seconds`, as a script counts frames;
    // unless scripts are paced (below), not held to real time and not every
    // one drawn, so a script's seconds are game time and a minute's play
    // takes a few seconds.
    void scripted_frame(double seconds);
    // Whether scripted frames keep real time, as a player's do, to be
    // watched (and wait for the display's refresh), or run as fast as they draw.
    void pace_scripts(bool real_time);
    // The player closed the window or the game quit.
    bool closed() const { return closed_; }
    frontend::InputMapper& input() { return input_; }
    // An event of the window's, or a script's pointer or finger: a full-screen
    // ad takes pointers and fingers, the input mapper everything else.
    void handle(const frontend::InputEvent& event);
    // Every step from now on is recorded.
    void record_to(InputRecorder& recorder) { recorder_ = &recorder; }
    void set_render_scale(float scale) { world_renderer_.set_render_scale(scale); }
    void set_antialiasing(int samples) { world_renderer_.set_antialiasing(samples); }

private:
    // A scripted run that nobody watches draws one step in this many.
    static constexpr int steps_per_unwatched_picture = 10;

    void run(int steps, double seconds, bool shown = true);
    bool ui_at(engine::Vec2 screen_point) const;
    void take_events();
    void follow_window();  // a resize by the player reaches the screen
    void follow_game();    // a resolution the game set reaches the window
    void show();           // draws the frame and swaps it onto the window
    void draw();
    void play_sound(double seconds);

    engine::World& world_;
    SdlWindow& window_;
    engine::Screen& screen_;
    frontend::InputMapper input_;
    render::FrameTarget target_;
    render::WorldRenderer world_renderer_;
    render::UiRenderer ui_renderer_;
    render::AdOverlay ads_;
    render::PictureClock picture_clock_;
    std::unique_ptr<sound::SoundMixer> mixer_;
    std::string no_sound_reason_;
    frontend::FramePacer pacer_;
    engine::Resolution shown_size_;
    bool shown_full_screen_ = false;
    bool mouse_captured_ = false;
    bool closed_ = false;
    bool loaded_ = false;  // the first frame has run
    bool real_time_scripts_ = true;
    int unshown_steps_ = 0;  // steps run since the window last showed a picture
    InputRecorder* recorder_ = nullptr;
};

}  // namespace quarnel::window
