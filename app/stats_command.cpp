// quarnel stats [--scene NAME] [--frames N]: what a scene holds once it has
// loaded and run, for content authors. It plays on a temporary data folder,
// so a player's progress is never read or written.
#include "app/command.h"
#include "app/scene_stats.h"
#include "app/session.h"
#include "app/start_data.h"
#include "app/usage_error.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"

namespace quarnel {

namespace {

// Serves twice, as the starting value of the option and in the help text of --scene, so the two
// cannot drift apart.
constexpr const char* stats_scene = "City";
constexpr float frame_seconds = 0.02f;

struct StatsOptions {
    std::string scene = stats_scene;
    int frames = 1;
};

int show_stats(const Invocation& invocation, const StatsOptions& o) {
    // Checked before the folder and the world are made, so a bad count costs nothing.
    if (o.frames < 1) throw UsageError("--frames must be at least 1: the scene loads in the first frame");
    // No files are passed, so the run starts from an empty folder. It is declared before the world
    // and so destroyed after it, which keeps the folder there for as long as the world lives.
    const StartFolder data({});
    engine::World world({content_folder(invocation.content_flag, invocation.env), data.path(), 1});
    check_scene_name(world, o.scene);
    world.scenes().load(o.scene);
    for (int i = 0; i < o.frames; ++i) world.step(frame_seconds);
    // A failed load does not stop the loop above; it shows only as a scene that cannot be found,
    // so the world's log is printed to say why.
    if (!world.scenes().find(o.scene)) {
        invocation.err << "quarnel stats: the scene '" << o.scene << "' did not load\n";
        for (const auto& line : world.log().lines()) invocation.err << "  " << line.text << '\n';
        return exit_failed;
    }
    invocation.out << o.scene << " after " << o.frames << (o.frames == 1 ? " frame" : " frames") << " of "
                   << frame_seconds << " s\n";
    print_stats(count_scenes(world), invocation.out);
    return exit_ok;
}

}  // namespace

void add_stats_command(CLI::App& app, Invocation& invocation) {
    // Shared because parsing fills the options, and the run reads them, after this function has
    // returned.
    auto options = std::make_shared<StatsOptions>();
    CLI::App* sub =
        app.add_subcommand("stats", "Load a scene, run it, and count its objects, components and colliders");
    sub->add_option("--scene", options->scene, std::string("the scene (default ") + stats_scene + ")");
    sub->add_option("--frames", options->frames, "frames to run first (default 1)");
    // Parsing only stores the run for later. The invocation is held by reference and must outlive
    // both lambdas.
    sub->callback([&invocation, options] {
        invocation.run = [&invocation, options] { return show_stats(invocation, *options); };
    });
}

}  // namespace quarnel
