#include "app/window/window_command.h"

#include <memory>
#include <optional>
#include <system_error>

#include "app/script_runner.h"
#include "app/session.h"
#include "app/usage_error.h"
#include "app/window/frame_pacer.h"
#include "app/window/window_loop.h"
#include "engine/core/scene_manager.h"

namespace quarnel {

namespace window {

namespace {

// The screenshots folder becomes the working folder, where the game writes
// its pictures; every other path is made absolute before the move.
void enter_screenshots_folder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::filesystem::current_path(folder, error);
    if (error) throw UsageError("cannot write screenshots to " + folder.string() + ": " + error.message());
}

std::filesystem::path made_absolute(const std::filesystem::path& p) { return p.empty() ? p : std::filesystem::absolute(p); }

int play_script(engine::World& world, WindowLoop& loop, const script::Script& parsed, std::ostream& out,
                std::ostream& err) {
    ScriptHost host{[&loop] { loop.frame(); },
                    [&loop](const script::Pointer& p) {
                        std::optional<bool> left;
                        if (p.action != script::PointerAction::move) left = p.action == script::PointerAction::down;
                        for (const SDL_Event& e : loop.input().pointer_events(p.position, left)) loop.input().handle(e);
                    },
                    [&loop](const script::Touch& t) {
                        const Uint32 type = t.action == script::TouchAction::down ? SDL_FINGERDOWN
                                            : t.action == script::TouchAction::up ? SDL_FINGERUP
                                                                                  : SDL_FINGERMOTION;
                        loop.input().handle(loop.input().finger_event(type, t.finger, t.position));
                    }};
    ScriptRunner runner(world, FramePacer::frame_seconds, out, host);
    runner.run_frames(1);
    runner.run(parsed.commands);
    write_summary(world, &runner, out);
    if (runner.failures() == 0) return exit_ok;
    err << "quarnel window: " << runner.failures() << " of the script's commands failed\n";
    return exit_failed;
}

}  // namespace

std::string no_display_reason(const Environment& env) {
    if (env("DISPLAY") || env("WAYLAND_DISPLAY")) return {};
    return "no display (DISPLAY and WAYLAND_DISPLAY are unset)";
}

int run_window(const WindowOptions& o, std::ostream& out, std::ostream& err) {
    script::Script parsed;
    if (!o.script.empty()) {
        bool ok = false;
        parsed = read_script(o.script, err, ok, {o.input_only});
        if (!ok) return exit_usage;
    }
    engine::World world({made_absolute(o.content_dir), made_absolute(o.data_dir), 1});
    check_scene_name(world, o.scene);
    if (!o.screenshots.empty()) enter_screenshots_folder(o.screenshots);

    std::unique_ptr<SdlWindow> window;
    try {
        window = std::make_unique<SdlWindow>("Quarnel", o.width, o.height);
    } catch (const std::runtime_error& e) {
        throw WindowUnavailable(e.what());
    }
    WindowLoop loop(world, *window);
    out << "window " << o.scene << ", " << world.service<engine::Screen>().width() << " x "
        << world.service<engine::Screen>().height() << '\n';
    world.log().set_sink([&out](const engine::LogLine& line) { out << engine::format_line(line) << '\n'; });
    world.scenes().load(o.scene);
    if (!o.script.empty()) return play_script(world, loop, parsed, out, err);
    while (!loop.closed()) loop.frame();
    write_summary(world, nullptr, out);
    return exit_ok;
}

}  // namespace window

void add_window_command(CLI::App& app, Invocation& invocation) {
    auto options = std::make_shared<window::WindowOptions>();
    auto data_flag = std::make_shared<std::string>();
    CLI::App* sub = app.add_subcommand("window", "Play a scene in a window (keyboard, mouse and touch)");
    sub->add_option("--scene", options->scene, "the scene to load")->capture_default_str();
    sub->add_option("--data-dir", *data_flag, "the data folder (default: $QUARNEL_DATA_DIR, else $XDG_DATA_HOME/quarnel)");
    sub->add_option("--script", options->script, "a script that drives the window; it closes when the script ends");
    sub->add_flag("--input-only", options->input_only,
                  "play the script as a player: no call, set, move or load, and press clicks with the pointer");
    sub->add_option("--screenshots", options->screenshots, "the folder F9's screenshots go to (default: the working one)");
    sub->add_option("--width", options->width, "the window's width in pixels")->capture_default_str()->check(CLI::Range(64, 16384));
    sub->add_option("--height", options->height, "the window's height in pixels")->capture_default_str()->check(CLI::Range(64, 16384));
    sub->callback([&invocation, options, data_flag] {
        invocation.run = [&invocation, options, data_flag] {
            options->content_dir = content_folder(invocation.content_flag, invocation.env);
            options->data_dir = data_folder(*data_flag, invocation.env);
            try {
                return window::run_window(*options, invocation.out, invocation.err);
            } catch (const window::WindowUnavailable& e) {
                invocation.err << "quarnel window: " << e.what() << '\n';
                return static_cast<int>(exit_failed);
            }
        };
    });
}

}  // namespace quarnel
