// One animation frame of the page after another: the world's steps of the
// fixed frame time that real time has made due (several for a slow frame, at
// most FramePacer's cap), the canvas's size and full-screen state followed by
// the engine's screen, the world and the UI drawn, and after any frame that
// changed the data folder, its flush to IndexedDB. The browser shows the
// canvas when the frame returns.
//
// The page's events reach the input mapper as they come, between frames; a
// full-screen ad takes the pointer's and fingers' instead. Sound plays
// through the browser's audio once the player has touched the page (the
// browser holds it back until then); M mutes and unmutes it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/frontend/frame_pacer.h"
#include "app/frontend/input_mapper.h"
#include "app/input_recorder.h"
#include "app/render/ad_overlay.h"
#include "app/render/frame_target.h"
#include "app/render/picture_clock.h"
#include "app/render/ui_renderer.h"
#include "app/render/world_renderer.h"
#include "app/sound/sound_mixer.h"
#include "app/web/html5_input.h"
#include "engine/core/world.h"
#include "engine/platform/screen.h"

namespace quarnel::web {

class WebLoop {
public:
    // With a current WebGL context.
    WebLoop(engine::World& world, double step_seconds);
    ~WebLoop();
    WebLoop(const WebLoop&) = delete;
    WebLoop& operator=(const WebLoop&) = delete;

    void frame();
    // The game quit: the page stops running it.
    bool stopped() const { return stopped_; }
    // Every step from now on is recorded.
    void record_to(InputRecorder& recorder) { recorder_ = &recorder; }
    // What the last frame drew of the UI and the ads.
    const render::UiRenderer& ui() const { return ui_renderer_; }

private:
    void handle(const frontend::InputEvent& event);
    bool ui_at(engine::Vec2 screen_point) const;
    void follow_page();  // the canvas's size and full-screen state reach the screen
    void follow_game();  // the cursor and the mouse capture reach the page
    void draw();

    engine::World& world_;
    engine::Screen& screen_;
    frontend::InputMapper input_;
    Html5Input events_;
    render::FrameTarget target_;
    render::WorldRenderer world_renderer_;
    render::UiRenderer ui_renderer_;
    render::AdOverlay ads_;
    render::PictureClock picture_clock_;
    std::unique_ptr<sound::SoundMixer> mixer_;
    frontend::FramePacer pacer_;
    double step_seconds_;
    bool mouse_captured_ = false;
    bool cursor_visible_ = true;
    bool stopped_ = false;
    std::uint64_t folder_syncs_flushed_ = 0;
    InputRecorder* recorder_ = nullptr;
};

}  // namespace quarnel::web
