/*
 * Turns the command line's options into one headless run and an exit code. The subcommand's
 * callback only stores a closure in the invocation; when that is called, it resolves the folders
 * and enters play. There the script is parsed first, because its header feeds the run settings,
 * the choice of data folder and the screen. Then a host builds the world, a runner steps it
 * through the loading frame and the commands, and the summary is printed before a failed store or
 * failed commands decide the exit code.
 */
#include "app/play_command.h"

#include <optional>

#include "app/command.h"
#include "app/data_folder_lock.h"
#include "app/demo_summary.h"
#include "app/script_runner.h"
#include "app/session.h"
#include "app/start_data.h"
#include "app/usage_error.h"
#include "app/world_host.h"
#include "engine/core/scene_manager.h"
#include "engine/core/settings_store.h"
#include "engine/core/world.h"

namespace quarnel {

int play(const PlayOptions& o, std::ostream& out, std::ostream& err) {
    // With no script and the default scene, the bundled demo plays the game from the menu.
    const std::filesystem::path demo = o.content_dir / demo_script;
    // Naming the default scene still gets the demo, but giving --frames turns it off and leaves a
    // plain run of that scene.
    const bool is_demo = o.script.empty() && o.scene.value_or(default_scene) == default_scene && !o.frames &&
                         std::filesystem::exists(demo);
    const std::filesystem::path script_file = is_demo ? demo : o.script;
    const bool scripted = !script_file.empty();
    script::Script parsed;
    if (scripted) {
        bool ok = false;
        parsed = read_script(script_file, err, ok, {o.input_only});
        // A bad script ends the run here, before the data folder is locked or a world is built.
        if (!ok) return exit_usage;
    }
    const script::Header& header = parsed.header;
    const RunSettings run = run_settings(o.scene, o.seed, o.frame_seconds, header);
    // A recording starts where its player started, never on the data folder's progress.
    std::optional<StartFolder> start;
    if (header.data) start.emplace(*header.data);
    // Held across restarts: they stay in this process.
    std::optional<DataFolderLock> lock;
    // Start folder and lock are declared before the host, so they are destroyed after it and
    // outlast its worlds. A read-only play, or one with its own start files, takes no lock.
    if (!o.read_only && !start) lock.emplace(o.data_dir);
    WorldHost host({o.content_dir, start ? start->path() : o.data_dir, run.seed, o.read_only}, [&](engine::World& w) {
        w.log().set_sink([&out](const engine::LogLine& line) { out << engine::format_line(line) << '\n'; });
        apply_screen(w, header);
    });
    // This reference is for the time before any restart; once the commands have run, the host is
    // asked for its world again.
    engine::World& first = host.world();
    check_scene_name(first, run.scene);

    out << "play " << run.scene << ", seed " << run.seed << ", frame time " << run.frame_seconds << " s"
        << (header.input_only ? ", input only" : "") << '\n';
    if (start)
        out << "data: a fresh folder with the script's " << header.data->size()
            << " start files (the data folder is left alone)\n";
    note_recorded_with(header, o.content_dir, out, err);
    first.scenes().load(run.scene);
    ScriptRunner runner(first, run.frame_seconds, out);
    if (header.skip_ads) runner.skip_ads();
    runner.set_restarter([&host, &out](const std::string& scene) -> engine::World& {
        out << "--- restart at " << scene << ": a new world on the same data folder\n";
        return host.restart(scene);
    });
    runner.run_frames(1);  // the scene loads at the start of the first frame
    // Loading can only be judged after that frame, and stopping here keeps the script's commands
    // from running without their scene.
    if (!first.scenes().find(run.scene)) {
        write_summary(first, nullptr, out);
        err << "quarnel play: the scene '" << run.scene << "' did not load (the log above says why)\n";
        return exit_failed;
    }
    if (scripted) {
        runner.run(parsed.commands);
        runner.run_frames(o.frames.value_or(0));
    } else {
        // The loading frame counts towards the total: the default 250 leaves 249 to run here.
        // After a script, by contrast, --frames is the number of extra frames.
        runner.run_frames(o.frames.value_or(demo_frames) - 1);
    }
    // After a restart the summary is of the last world; its progress is
    // written first, so the summary can say whether it is stored.
    const bool stored = o.read_only || host.world().settings().store_now();
    write_summary(host.world(), scripted ? &runner : nullptr, out);
    if (is_demo) write_demo_summary(host.world(), stored, out);
    // A read-only play counts as stored without a write being tried. Storing is checked before the
    // commands, so when both went wrong only this message appears.
    if (!stored) {
        err << "quarnel play: the progress could not be stored in " << host.world().settings().file().string()
            << " (the log says why)\n";
        return exit_failed;
    }
    if (runner.failures() > 0) {
        err << "quarnel play: " << runner.failures() << " of the script's commands failed\n";
        return exit_failed;
    }
    return exit_ok;
}

void add_play_command(CLI::App& app, Invocation& invocation) {
    // Parsing fills these after this function has returned, so the closures below share ownership
    // of them. The invocation is captured by reference and must outlive the run.
    auto options = std::make_shared<PlayOptions>();
    auto data_flag = std::make_shared<std::string>();
    auto script_flag = std::make_shared<std::string>();
    CLI::App* sub = app.add_subcommand("play", "Run a scene headless and print the transcript");
    sub->add_option("--scene", options->scene,
                    std::string("the scene to load (default: the script's, else ") + default_scene + ")");
    sub->add_option("--frames", options->frames,
                    "frames to run (default " + std::to_string(demo_frames) +
                        "); with a script, frames to run after it (default 0)")
        ->check(CLI::NonNegativeNumber);
    sub->add_option("--frame-time", options->frame_seconds, "seconds per frame (default: the script's, else 0.02)")
        ->check(finite_range(1e-4, 1.0));
    sub->add_option("--seed", options->seed, "seed of the random generator (default: the script's, else 1)");
    sub->add_option("--data-dir", *data_flag,
                    "the data folder (default: $QUARNEL_DATA_DIR, else $XDG_DATA_HOME/quarnel)");
    sub->add_option("--script", *script_flag, "a script to play; it starts after the first frame");
    sub->add_flag("--input-only", options->input_only,
                  "play the script as a player: no call, set, move or load, and press clicks with the pointer");
    sub->add_flag("--read-only", options->read_only,
                  "read the data folder and write nothing to it, so another game may hold it");
    sub->callback([&invocation, options, data_flag, script_flag] {
        invocation.run = [&invocation, options, data_flag, script_flag] {
            options->content_dir = content_folder(invocation.content_flag, invocation.env);
            options->data_dir = data_folder(*data_flag, invocation.env);
            options->script = *script_flag;
            return play(*options, invocation.out, invocation.err);
        };
    });
}

}  // namespace quarnel
