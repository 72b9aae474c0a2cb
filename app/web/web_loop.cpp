#include "app/web/web_loop.h"

#include <emscripten.h>

#include "app/frontend/game_step.h"
#include "app/web/web_page.h"
#include "engine/core/safe_file.h"
#include "engine/platform/application.h"
#include "engine/ui/ui_events.h"

namespace quarnel::web {

namespace {

// The JavaScript below is the page's, not C++: clang-format would break it.
// clang-format off
EM_JS(int, js_full_screen, (), { return document.fullscreenElement ? 1 : 0; });

EM_JS(int, js_touch_screen, (), { return navigator.maxTouchPoints > 0 || matchMedia("(pointer: coarse)").matches ? 1 : 0; });

// The argument is a byte address, and shifting it by 2 gives the index of a 4-byte integer. The
// pixel ratio is capped at 2, so a screen 400 wide at ratio 3 counts as 800.
EM_JS(void, js_display_size, (int* size), {
    const ratio = Math.min(window.devicePixelRatio || 1, 2);
    HEAP32[size >> 2] = Math.round(screen.width * ratio);
    HEAP32[(size >> 2) + 1] = Math.round(screen.height * ratio);
});
// clang-format on

}  // namespace

WebLoop::WebLoop(engine::World& world, double step_seconds)
    : world_(world),
      screen_(world.service<engine::Screen>()),
      input_(world.input(), [this](engine::Vec2 p) { return ui_at(p); }),
      events_([this](const frontend::InputEvent& e) { handle(e); }),
      ads_(world, true),
      pacer_(step_seconds),
      step_seconds_(step_seconds) {
    int display[2] = {};
    js_display_size(display);
    screen_.set_display_resolution({display[0], display[1]});
    screen_.set_touch_screen(js_touch_screen() != 0);
    screen_.set_capture_source([this] {
        world_.log().info(render::describe(world_renderer_.last_frame()));
        world_.log().info(render::describe(ui_renderer_.drawn(), screen_.width(), screen_.height()));
        return target_.read();
    });
    std::string no_sound;
    mixer_ = sound::SoundMixer::open_speakers(no_sound);
    if (!mixer_) world_.log().warning("sound: " + no_sound + "; the game plays silent");
    folder_syncs_flushed_ = engine::folder_syncs();
    follow_page();
}

// The capture source holds `this` and sits in the world's screen, which outlives the loop, so it
// has to be cleared.
WebLoop::~WebLoop() { screen_.set_capture_source({}); }

void WebLoop::frame() {
    follow_page();
    const int steps = pacer_.begin_frame();
    for (int i = 0; i < steps; ++i) {
        frontend::step_game(world_, input_, recorder_, step_seconds_);
        if (mixer_) mixer_->follow_mute_key(world_);
    }
    // Runs after the steps, since they may have changed the cursor or the capture.
    follow_game();
    // Ads and sound advance by the game time just stepped, not by the clock: 3 steps of 0.02 s
    // make 0.06 s.
    ads_.update(world_, static_cast<float>(step_seconds_ * steps));
    if (mixer_) mixer_->update(world_, static_cast<float>(step_seconds_ * steps));
    draw();
    // The settings, the save file and the services record are whole in the
    // page's memory once a folder is synced; now they go to the disk.
    if (const std::uint64_t syncs = engine::folder_syncs(); syncs != folder_syncs_flushed_) {
        // However many syncs a frame made, they share one flush.
        folder_syncs_flushed_ = syncs;
        flush_data_folder();
    }
    if (const auto* application = world_.find_service<engine::Application>())
        stopped_ = stopped_ || application->quit_requested();
}

void WebLoop::handle(const frontend::InputEvent& event) {
    if (ads_.covers_screen(world_) && frontend::InputMapper::pointer_event(event)) {
        // A finger that was down before the ad appeared still has its release passed on; otherwise
        // the game would hold it down. Other pointer events stop here, and a release also counts
        // as a click on the ad.
        if (input_.lifts_held_finger(event)) input_.handle(event);
        if (const auto point = input_.released_at(event)) ads_.click(world_, *point, screen_.width(), screen_.height());
        return;
    }
    input_.handle(event);
    // Asked for within the player's click, the only time a page is given it.
    if (input_.captured() && !mouse_captured_) {
        // follow_game compares with this flag, so setting it now keeps the next frame from asking
        // again.
        mouse_captured_ = true;
        set_mouse_captured(true);
    }
}

bool WebLoop::ui_at(engine::Vec2 screen_point) const {
    auto* events = world_.find_service<engine::UiEvents>();
    return events && events->raycast(screen_point);
}

void WebLoop::follow_page() {
    const CanvasSize size = fit_canvas();
    input_.set_sizes(size.css, size.pixels);
    // A CSS pixel is the page's point: the UI's controls keep a thumb's size in them.
    screen_.set_dpi(96 * size.pixels.x / size.css.x);
    const engine::Resolution pixels{static_cast<int>(size.pixels.x), static_cast<int>(size.pixels.y)};
    const bool full_screen = js_full_screen() != 0;
    // The page decides the size: a resolution the game asks for gives way to it.
    if (screen_.width() != pixels.width || screen_.height() != pixels.height || screen_.full_screen() != full_screen)
        screen_.set_resolution(pixels.width, pixels.height, full_screen);
}

void WebLoop::follow_game() {
    if (input_.captured() != mouse_captured_) {
        mouse_captured_ = input_.captured();
        set_mouse_captured(mouse_captured_);
    }
    // A captured mouse hides the cursor even when the game wants it visible.
    const bool cursor_visible = world_.input().cursor_visible() && !mouse_captured_;
    if (cursor_visible != cursor_visible_) {
        cursor_visible_ = cursor_visible;
        set_cursor(cursor_visible_);
    }
}

void WebLoop::draw() {
    const int width = screen_.width(), height = screen_.height();
    target_.bind(width, height);
    world_renderer_.draw(world_, width, height);
    ui_renderer_.draw(world_, width, height);
    ads_.draw(world_, ui_renderer_, width, height);
    ui_renderer_.finish();
    target_.show();
    picture_clock_.shown(world_, world_renderer_, ui_renderer_);
}

}  // namespace quarnel::web
