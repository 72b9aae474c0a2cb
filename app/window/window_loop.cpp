#include "app/window/window_loop.h"

#include <SDL.h>

#include "app/frontend/game_step.h"
#include "app/window/sdl_input.h"
#include "engine/platform/application.h"
#include "engine/ui/ui_events.h"

namespace quarnel::window {

namespace {

engine::Resolution whole(engine::Vec2 size) { return {static_cast<int>(size.x), static_cast<int>(size.y)}; }

}  // namespace

WindowLoop::WindowLoop(engine::World& world, SdlWindow& window, double step_seconds, bool player_at_screen)
    : world_(world),
      window_(window),
      screen_(world.service<engine::Screen>()),
      input_(world.input(), [this](engine::Vec2 p) { return ui_at(p); }),
      ads_(world, player_at_screen),
      pacer_(step_seconds) {
    screen_.set_display_resolution(window_.display_resolution());
    screen_.set_dpi(window_.display_dpi());
    screen_.set_touch_screen(window_.touch_screen());
    screen_.set_capture_source([this] {
        world_.log().info(render::describe(world_renderer_.last_frame()));
        world_.log().info(render::describe(ui_renderer_.drawn(), shown_size_.width, shown_size_.height));
        return target_.read();
    });
    // A player is at the window: links the game opens go to the desktop's opener.
    world_.service<engine::Application>().set_launch_links(true);
    // and what it copies goes to the desktop's clipboard.
    world_.service<engine::Application>().set_clipboard_writer(
        [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
    mixer_ = sound::SoundMixer::open_speakers(no_sound_reason_);
    follow_window();
}

// The capture source holds this loop, while the screen belongs to the world, which outlives it.
WindowLoop::~WindowLoop() { screen_.set_capture_source({}); }

void WindowLoop::frame() {
    run(pacer_.begin_frame(), pacer_.step_seconds());
    pacer_.end_frame();
}

void WindowLoop::scripted_frame(double seconds) {
    if (real_time_scripts_) {
        run(pacer_.begin_frame(1), seconds);
        pacer_.end_frame();
        return;
    }
    // Unwatched, a picture is drawn only where something may read it: before
    // a key reaches the game (F9 captures the picture on show, with the GUI
    // of the frame that drew it), and every few steps, so the window plays
    // along. Drawing is nearly all of a software-rendered frame's time.
    if (world_.input().keys_fed() && unshown_steps_ > 0) show();
    // Nine steps pass undrawn and the tenth is shown, since 9 + 1 reaches 10; show() sets the
    // count back to 0.
    run(1, seconds, unshown_steps_ + 1 >= steps_per_unwatched_picture);
}

void WindowLoop::pace_scripts(bool real_time) {
    real_time_scripts_ = real_time;
    window_.set_vsync(real_time);
}

void WindowLoop::run(int steps, double seconds, bool shown) {
    const bool loading = !loaded_;
    if (!loading) take_events();
    if (loading && !mixer_) world_.log().warning("sound: " + no_sound_reason_ + "; the game plays silent");
    loaded_ = true;
    follow_window();
    for (int i = 0; i < steps; ++i) {
        frontend::step_game(world_, input_, recorder_, seconds);
        if (mixer_) mixer_->follow_mute_key(world_);
    }
    // What the window queued while it opened (shown, the pointer entering it
    // where the desktop's cursor is) is taken now, before a script's first
    // line: taken with the next frame's events, it would move the pointer a
    // script had just placed, and the script's first press would miss.
    if (loading) take_events();
    follow_game();
    ads_.update(world_, static_cast<float>(seconds * steps));
    play_sound(seconds * steps);
    if (shown)
        show();
    else
        unshown_steps_ += steps;
    if (const auto* application = world_.find_service<engine::Application>())
        closed_ = closed_ || application->quit_requested();
}

// False while the world has no UiEvents service.
bool WindowLoop::ui_at(engine::Vec2 screen_point) const {
    auto* events = world_.find_service<engine::UiEvents>();
    return events && events->raycast(screen_point);
}

void WindowLoop::take_events() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) closed_ = true;
        if (const auto mapped = to_input_event(event)) handle(*mapped);
    }
}

void WindowLoop::handle(const frontend::InputEvent& event) {
    if (!ads_.covers_screen(world_) || !frontend::InputMapper::pointer_event(event)) {
        input_.handle(event);
        return;
    }
    // A finger held since before the ad appeared must still be lifted in the game, or it would
    // stay down there.
    if (input_.lifts_held_finger(event)) input_.handle(event);
    // The ad is clicked by a release; presses and moves over it go no further.
    if (const auto point = input_.released_at(event)) ads_.click(world_, *point, shown_size_.width, shown_size_.height);
}

void WindowLoop::follow_window() {
    const engine::Resolution size = whole(window_.drawable_size());
    const bool full_screen = window_.full_screen();
    input_.set_sizes(window_.window_size(), window_.drawable_size());
    // The mapper's sizes are set above in any case; the screen hears only of a real change, so a
    // resolution the game has asked for is not overwritten.
    if (size == shown_size_ && full_screen == shown_full_screen_) return;
    screen_.set_resolution(size.width, size.height, full_screen);
    shown_size_ = size;
    shown_full_screen_ = full_screen;
}

void WindowLoop::follow_game() {
    if (input_.captured() != mouse_captured_) {
        mouse_captured_ = input_.captured();
        SDL_SetRelativeMouseMode(mouse_captured_ ? SDL_TRUE : SDL_FALSE);
        // Shown again, the cursor stands where the game's pointer stayed.
        if (!mouse_captured_) window_.warp_cursor(input_.pointer_in_window());
    }
    SDL_ShowCursor(world_.input().cursor_visible() && !mouse_captured_ ? SDL_ENABLE : SDL_DISABLE);
    const engine::Resolution asked{screen_.width(), screen_.height()};
    if (asked == shown_size_ && screen_.full_screen() == shown_full_screen_) return;
    window_.apply(asked, screen_.full_screen());
    shown_size_ = asked;
    shown_full_screen_ = screen_.full_screen();
}

void WindowLoop::play_sound(double seconds) {
    if (!mixer_) return;
    mixer_->update(world_, static_cast<float>(seconds));
}

void WindowLoop::show() {
    draw();
    window_.swap();
    picture_clock_.shown(world_, world_renderer_, ui_renderer_);
    unshown_steps_ = 0;
}

// The size is read afresh because follow_game may just have resized the window. Ads are drawn
// through the UI renderer before its finish(), so they lie over the world and the UI.
void WindowLoop::draw() {
    const engine::Resolution size = whole(window_.drawable_size());
    target_.bind(size.width, size.height);
    world_renderer_.draw(world_, size.width, size.height);
    ui_renderer_.draw(world_, size.width, size.height);
    ads_.draw(world_, ui_renderer_, size.width, size.height);
    ui_renderer_.finish();
    target_.show();
}

}  // namespace quarnel::window
