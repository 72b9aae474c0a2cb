/*
 * Registers the window subcommand and runs a scene in a real window, driven either by the player
 * or by a script. Parsing the command line only fills a shared options object and stores a job;
 * when that job runs, it works out the content and data folders and calls run_window. There the
 * script, sizes, data folder and recording are dealt with before the world and then the window are
 * made, and one WindowLoop carries the frames in both modes. The order matters because the
 * screenshots option changes the process's working folder, and because later objects hold
 * references to earlier ones.
 */
#include "app/window/window_command.h"

#include <fstream>
#include <memory>
#include <optional>
#include <system_error>

#include "app/data_folder_lock.h"
#include "app/input_recorder.h"
#include "app/script_runner.h"
#include "app/session.h"
#include "app/start_data.h"
#include "app/usage_error.h"
#include "app/window/window_loop.h"
#include "engine/core/scene_manager.h"
#include "engine/core/settings_store.h"

namespace quarnel {

namespace window {

namespace {

// The screenshots folder becomes the working folder, where the game writes
// its pictures; every other path is made absolute before the move.
void enter_screenshots_folder(const std::filesystem::path& folder) {
    // One check after both calls is enough: the second overwrites the first's error, but entering
    // a folder that could not be created fails as well.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::filesystem::current_path(folder, error);
    if (error) throw UsageError("cannot write screenshots to " + folder.string() + ": " + error.message());
}

// An empty path comes back empty, so "none given" can still be told apart. A relative one is
// resolved against the current working folder, so the result depends on being called before
// enter_screenshots_folder.
std::filesystem::path made_absolute(const std::filesystem::path& p) {
    return p.empty() ? p : std::filesystem::absolute(p);
}

// A script's pointer and fingers go through the window's own input, and its
// frames are the window's, one step each.
ScriptHost window_host(WindowLoop& loop) {
    // The callbacks keep a reference to the loop, so the loop must outlive whatever holds this
    // host.
    return {[&loop](double seconds) { loop.scripted_frame(seconds); },
            [&loop](const script::Pointer& p) {
                // Stays empty for a plain move, so that a move is not mistaken for a release; a
                // press gives true and a release false.
                std::optional<bool> down;
                if (p.action != script::PointerAction::move) down = p.action == script::PointerAction::down;
                for (const frontend::InputEvent& e : loop.input().pointer_events(p.position, down, p.button))
                    loop.handle(e);
            },
            [&loop](const script::Touch& t) {
                const frontend::FingerAction action =
                    t.action == script::TouchAction::down ? frontend::FingerAction::down
                    : t.action == script::TouchAction::up ? frontend::FingerAction::up
                                                          : frontend::FingerAction::move;
                loop.handle(loop.input().finger_event(action, t.finger, t.position));
            }};
}

}  // namespace

// An empty result means a display may be there; either variable is enough.
std::string no_display_reason(const Environment& env) {
    if (env("DISPLAY") || env("WAYLAND_DISPLAY")) return {};
    return "no display (DISPLAY and WAYLAND_DISPLAY are unset)";
}

// Returns the process's exit code. Bad options throw UsageError, and a window that cannot be made
// throws WindowUnavailable.
int run_window(const WindowOptions& o, std::ostream& out, std::ostream& err) {
    script::Script parsed;
    if (!o.script.empty()) {
        bool ok = false;
        parsed = read_script(o.script, err, ok, {o.input_only});
        if (!ok) return exit_usage;
    }
    // Widened to 64 bits before multiplying, so the product cannot overflow an int. The flags
    // bound each side alone, which would still let 16384 x 16384 = 268435456 pixels through to
    // this check; exactly the limit is accepted.
    if (std::int64_t{o.width} * o.height > script::screen_pixel_limit)
        throw UsageError("a window of " + std::to_string(o.width) + " x " + std::to_string(o.height) +
                         " is more than the " + std::to_string(script::screen_pixel_limit) +
                         " pixels a screen may have");
    const RunSettings run = run_settings(o.scene, std::nullopt, std::nullopt, parsed.header);
    std::optional<StartFolder> start;
    if (parsed.header.data) start.emplace(*parsed.header.data);
    // Data named in the script's header wins over the data folder option. The StartFolder is
    // declared ahead of the world, so it is destroyed after it.
    const std::filesystem::path data_dir = start ? start->path() : made_absolute(o.data_dir);
    std::optional<DataFolderLock> lock;
    // Held until the function returns, past the final store. A read-only run takes no lock, nor
    // does one on a start folder.
    if (!o.read_only && !start) lock.emplace(data_dir);
    std::ofstream record_file;
    std::optional<InputRecorder> recorder;
    if (!o.record.empty()) {
        record_file.open(made_absolute(o.record), std::ios::binary);
        if (!record_file) throw UsageError("cannot write the recording to " + o.record.string());
        // The data folder as it is before the game touches it.
        recorder.emplace(record_file, recording_header(o.content_dir, data_dir, run, err, "quarnel window"));
    }
    engine::World world({made_absolute(o.content_dir), data_dir, run.seed, o.read_only});
    check_scene_name(world, run.scene);
    if (!o.screenshots.empty()) enter_screenshots_folder(o.screenshots);

    // Declared outside the try because the loop below keeps using the window; only its
    // construction has its errors translated.
    std::unique_ptr<SdlWindow> window;
    try {
        window = std::make_unique<SdlWindow>("Quarnel", o.width, o.height);
    } catch (const std::runtime_error& e) {
        throw WindowUnavailable(e.what());
    }
    WindowLoop loop(world, *window, run.frame_seconds, o.script.empty() || o.player_ads);
    if (recorder) loop.record_to(*recorder);
    loop.set_render_scale(o.render_scale);
    if (o.antialiasing) loop.set_antialiasing(*o.antialiasing);
    out << "window " << run.scene << ", " << world.service<engine::Screen>().width() << " x "
        << world.service<engine::Screen>().height() << '\n';
    // Set before the scene loads, so that what the load logs is printed too.
    world.log().set_sink([&out](const engine::LogLine& line) { out << engine::format_line(line) << '\n'; });
    world.scenes().load(run.scene);
    std::optional<ScriptRunner> runner;
    if (!o.script.empty()) {
        loop.pace_scripts(o.real_time);
        runner.emplace(world, run.frame_seconds, out, window_host(loop));
        if (parsed.header.skip_ads) runner->skip_ads();
        // One frame runs ahead of the script's first command, so commands meet a scene that has
        // already stepped once.
        runner->run_frames(1);
        runner->run(parsed.commands);
    } else {
        while (!loop.closed()) loop.frame();
    }
    if (recorder) {
        recorder->finish();
        out << "recording: " << o.record.string() << ", " << recorder->frames() << " frames after the first\n";
    }
    // A read-only run skips the store and counts as stored.
    const bool stored = o.read_only || world.settings().store_now();
    write_summary(world, runner ? &*runner : nullptr, out);
    if (!stored) {
        err << "quarnel window: the progress could not be stored in " << world.settings().file().string()
            << " (the log says why)\n";
        // A failed store decides the exit code before script failures are looked at, so those are
        // then not reported on this line's path; the summary is out already.
        return exit_failed;
    }
    if (!runner || runner->failures() == 0) return exit_ok;
    err << "quarnel window: " << runner->failures() << " of the script's commands failed\n";
    return exit_failed;
}

}  // namespace window

void add_window_command(CLI::App& app, Invocation& invocation) {
    // Shared because the parser writes into these fields and the stored job reads them after this
    // function has returned.
    auto options = std::make_shared<window::WindowOptions>();
    auto data_flag = std::make_shared<std::string>();
    CLI::App* sub = app.add_subcommand("window", "Play a scene in a window (keyboard, mouse and touch)");
    sub->add_option("--scene", options->scene,
                    std::string("the scene to load (default: the script's, else ") + default_scene + ")");
    sub->add_option("--data-dir", *data_flag,
                    "the data folder (default: $QUARNEL_DATA_DIR, else $XDG_DATA_HOME/quarnel)");
    sub->add_option("--script", options->script, "a script that drives the window; it closes when the script ends");
    sub->add_flag("--input-only", options->input_only,
                  "play the script as a player: no call, set, move or load, and press clicks with the pointer");
    sub->add_option("--screenshots", options->screenshots,
                    "the folder F9's screenshots go to (default: the working one)");
    sub->add_option("--record", options->record,
                    "record the session as an input-only script that `quarnel play --script` replays");
    sub->add_option("--width", options->width, "the window's width in pixels")
        ->capture_default_str()
        ->check(CLI::Range(64, 16384));
    sub->add_option("--height", options->height, "the window's height in pixels")
        ->capture_default_str()
        ->check(CLI::Range(64, 16384));
    sub->add_option("--render-scale", options->render_scale,
                    "the share of the window's width and height the 3D view is drawn at, stretched to fill it; the UI "
                    "stays sharp")
        ->capture_default_str()
        ->check(finite_range(render::WorldRenderer::lowest_render_scale, 1.0));
    // Leaving the flag out differs from giving 0: run_window passes on a given 0, and otherwise
    // leaves the loop's own choice alone.
    sub->add_option("--antialiasing", options->antialiasing,
                    "how the 3D view's edges are smoothed: 2 to 16 samples a pixel (as many as the graphics allow), "
                    "1 for a pass over the picture after, 0 for none (default: 4 samples on a graphics card, the pass "
                    "on a software rasteriser, where samples cost more than the frame again)")
        ->check(CLI::Range(0, 16));
    // Without a script this changes nothing, as run_window's condition is then already true.
    sub->add_flag(
        "--player-ads", options->player_ads,
        "with a script: full-screen ads wait for its clicks, as for a player's, instead of the scene's ad settings");
    sub->add_flag("--real-time", options->real_time,
                  "with a script: play its frames at the game's pace, to watch it, instead of as fast as they draw");
    sub->add_flag("--read-only", options->read_only,
                  "read the data folder and write nothing to it, so another game may hold it");
    // The folders are worked out inside the job, not here, so the content flag is read when the
    // job runs. The invocation is held by reference and must live until then.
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
