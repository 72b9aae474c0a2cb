/*
 * Carries the steps around a run: a script is read and parsed, its header is merged with the
 * command line into one set of run settings, and the world's scene name and screen are checked or
 * set from the result. Input that stops a run leaves as a UsageError, while bad script lines and
 * differences from a recording are only written to streams. When a session is recorded, the
 * settings chosen here go back into a header, which a later replay feeds through the same
 * functions. No state is kept between calls; the world and the streams belong to the caller.
 */
#include "app/session.h"

#include <algorithm>
#include <cstdio>

#include "app/content_identity.h"
#include "app/play_command.h"
#include "app/script_runner.h"
#include "app/start_data.h"
#include "app/usage_error.h"
#include "app/world_state.h"
#include "engine/core/error.h"
#include "engine/core/safe_file.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/screen.h"

// Declared at global scope, so the definition has to sit outside the namespace too, or linking
// fails.
extern const char* const quarnel_version;

namespace quarnel {

namespace {

// Fixed at three decimals, so 1.5 gives "1.500"; snprintf cuts a text longer than 31 characters
// instead of overrunning the buffer.
std::string seconds_text(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", s);
    return text;
}

}  // namespace

script::Script read_script(const std::filesystem::path& file, std::ostream& err, bool& ok,
                           script::ParseOptions options) {
    const engine::FileContents text = engine::read_file(file, script::script_size_limit);
    if (text.missing) throw UsageError("cannot read the script " + file.string() + ": there is no such file");
    if (!text.error.empty()) throw UsageError("cannot read the script: " + text.error);
    if (text.too_large)
        throw UsageError("cannot read the script " + file.string() + ": it is larger than " +
                         std::to_string(script::script_size_limit) + " bytes");
    // Bad lines do not throw: the parsed script comes back even with errors, so a caller has to
    // look at `ok` before running it.
    script::Script parsed = script::parse(text.bytes, options);
    for (const auto& e : parsed.errors) err << file.string() << ':' << e.line << ": " << e.message << '\n';
    ok = parsed.errors.empty();
    return parsed;
}

void check_scene_name(engine::World& world, const std::string& scene) {
    try {
        // Called only for its exception: a name it refuses raises SceneError, which becomes a
        // UsageError with the same text. Existence is tested separately below.
        world.scenes().path_of(scene);
    } catch (const engine::SceneError& e) {
        throw UsageError(e.what());
    }
    if (!world.scenes().exists(scene))
        throw UsageError("no scene named '" + scene + "' in " + (world.config().content_dir / "scenes").string());
}

// `runner` may be null, for a play without a script; the expectations line is then left out.
void write_summary(engine::World& world, const ScriptRunner* runner, std::ostream& out) {
    const engine::Log& log = world.log();
    out << "--- end of play\n";
    out << "frames " << world.time().frame() << ", game time " << seconds_text(world.time().time_exact()) << " s\n";
    out << "log lines " << log.written() << ", errors " << log.written(engine::LogLevel::error) << '\n';
    if (log.repeats() > 0 || log.dropped() > 0)
        out << "log kept in memory: " << log.lines().size() << " lines, " << log.repeats()
            << " repeats of a recent line counted on it, " << log.dropped() << " of the oldest let go\n";
    if (runner) out << "expectations " << runner->expectations() << ", failures " << runner->failures() << '\n';
    out << "world hash " << hash_hex(world_state_hash(world)) << '\n';
}

std::string build_identity() { return quarnel_version; }

// Each value falls back on its own: with no seed given and 7 in the header the seed is 7, with
// neither it is 1. A seed of 0 on the command line counts as given and wins.
RunSettings run_settings(const std::optional<std::string>& scene, const std::optional<std::uint64_t>& seed,
                         const std::optional<double>& frame_seconds, const script::Header& header) {
    return {scene.value_or(header.scene.value_or(default_scene)), seed.value_or(header.seed.value_or(1)),
            frame_seconds.value_or(header.frame_seconds.value_or(default_frame_seconds))};
}

// A part the header lacks leaves that side of the world's screen as it was.
void apply_screen(engine::World& world, const script::Header& header) {
    auto& screen = world.service<engine::Screen>();
    if (header.display) screen.set_display_resolution({header.display->width, header.display->height});
    if (header.screen) screen.set_resolution(header.screen->width, header.screen->height, header.screen->full_screen);
}

void note_recorded_with(const script::Header& header, const std::filesystem::path& content_dir, std::ostream& out,
                        std::ostream& err) {
    auto note = [&](const std::string& line) {
        out << line << '\n';
        err << "quarnel: " << line << '\n';
    };
    if (header.build && *header.build != build_identity())
        note("note: recorded with build " + *header.build + ", this is " + build_identity() +
             ": the replay may not play the same");
    // A header without a content identity ends here, before the one for this folder is worked out.
    if (!header.content) return;
    const std::string here = content_identity(content_dir);
    if (*header.content != here)
        note("note: recorded with content " + *header.content + ", this content is " + here +
             ": the replay may not play the same");
}

script::Header recording_header(const std::filesystem::path& content_dir, const std::filesystem::path& data_dir,
                                const RunSettings& run, std::ostream& err, std::string_view program) {
    script::Header h;
    h.build = build_identity();
    h.content = content_identity(content_dir);
    // These are the settings already chosen, not the raw options, so a replay given no options of
    // its own gets them back from run_settings.
    h.scene = run.scene;
    h.seed = run.seed;
    h.frame_seconds = run.frame_seconds;
    std::vector<std::string> skipped;
    h.data = read_start_data(data_dir, skipped);
    for (const std::string& name : skipped)
        err << program << ": the recording leaves out " << (data_dir / name).string()
            << " (over a megabyte, or unreadable)\n";
    return h;
}

}  // namespace quarnel
