#include "app/session.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/script_runner.h"
#include "app/usage_error.h"
#include "app/world_state.h"
#include "engine/core/error.h"
#include "engine/core/scene_manager.h"

namespace quarnel {

namespace {

std::string seconds_text(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", s);
    return text;
}

}  // namespace

script::Script read_script(const std::filesystem::path& file, std::ostream& err, bool& ok,
                           script::ParseOptions options) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw UsageError("cannot read the script " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    script::Script parsed = script::parse(text.str(), options);
    for (const auto& e : parsed.errors) err << file.string() << ':' << e.line << ": " << e.message << '\n';
    ok = parsed.errors.empty();
    return parsed;
}

void check_scene_name(engine::World& world, const std::string& scene) {
    try {
        world.scenes().path_of(scene);
    } catch (const engine::SceneError& e) {
        throw UsageError(e.what());
    }
    if (!world.scenes().exists(scene))
        throw UsageError("no scene named '" + scene + "' in " + (world.config().content_dir / "scenes").string());
}

void write_summary(engine::World& world, const ScriptRunner* runner, std::ostream& out) {
    const auto& lines = world.log().lines();
    auto errors = std::count_if(lines.begin(), lines.end(),
                                [](const engine::LogLine& l) { return l.level == engine::LogLevel::error; });
    out << "--- end of play\n";
    out << "frames " << world.time().frame() << ", game time " << seconds_text(world.time().time_exact()) << " s\n";
    out << "log lines " << lines.size() << ", errors " << errors << '\n';
    if (runner) out << "expectations " << runner->expectations() << ", failures " << runner->failures() << '\n';
    out << "world hash " << hash_hex(world_state_hash(world)) << '\n';
}

}  // namespace quarnel
