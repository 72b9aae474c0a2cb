/*
 * Turns the command line into one run and an exit code. The subcommands register on the CLI11 app
 * with a shared Invocation; parsing fills its content folder and its run slot, and that work
 * starts only once parsing has succeeded. CLI11 reports parse errors itself, while a UsageError or
 * FolderInUse thrown later becomes one prefixed line on err. Without a subcommand the default play
 * runs.
 */
#include "app/cli.h"

#include <charconv>
#include <sstream>

#include "app/command.h"
#include "app/data_folder_lock.h"
#include "app/usage_error.h"

extern const char* const quarnel_version;

namespace quarnel {

namespace {

// "quarnel settings" alone: names the subcommands that could follow.
std::string missing_subcommand(CLI::App& app) {
    CLI::App* deepest = &app;
    std::string command;
    // The plain get_subcommands holds only those parsed, so a pass goes one level down or ends the
    // loop: "quarnel settings" leaves command as "settings", and the message starts "settings:
    // choose a subcommand: ".
    for (bool deeper = true; deeper;) {
        deeper = false;
        for (CLI::App* sub : deepest->get_subcommands())
            if (sub->parsed()) {
                deepest = sub;
                command += (command.empty() ? "" : " ") + sub->get_name();
                deeper = true;
                break;
            }
    }
    std::string names;
    for (CLI::App* sub : deepest->get_subcommands([](CLI::App*) { return true; }))
        names += (names.empty() ? "" : ", ") + sub->get_name();
    return (command.empty() ? "" : command + ": ") + "choose a subcommand: " + names + " (see --help)";
}

}  // namespace

CLI::Validator finite_range(double lowest, double highest) {
    std::ostringstream range;
    range << "a number from " << lowest << " to " << highest;
    return CLI::Validator(
        [lowest, highest, text = range.str()](std::string& given) -> std::string {
            double value = 0;
            const char* end = given.data() + given.size();
            const auto [at, error] = std::from_chars(given.data(), end, value);
            // To CLI11 an empty string means valid. The test names what is accepted, so nan fails
            // its comparisons and is refused; at == end refuses "5x", and empty text or an
            // overflowing 1e999 sets an error code.
            if (error == std::errc() && at == end && value >= lowest && value <= highest) return {};
            return "must be " + text + ", not '" + given + "'";
        },
        "[" + std::to_string(lowest) + " - " + std::to_string(highest) + "]", "FINITE_RANGE");
}

int run_cli(int argc, const char* const* argv, std::ostream& out, std::ostream& err, const Environment& env) {
    CLI::App app("Quarnel: the city game; alone, it opens a window where there is a display.", "quarnel");
    app.set_version_flag("--version", quarnel_version);
    app.fallthrough();  // --content may follow the subcommand
    Invocation invocation{out, err, env, {}, {}};
    app.add_option("--content", invocation.content_flag,
                   "the content folder (default: $QUARNEL_CONTENT_DIR, else the one of the build)");
    add_play_command(app, invocation);
    add_check_command(app, invocation);
    add_classes_command(app, invocation);
    add_settings_command(app, invocation);
    add_services_command(app, invocation);
    add_save_command(app, invocation);
    add_stats_command(app, invocation);
#ifdef QUARNEL_WINDOW
    add_window_command(app, invocation);
#endif
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version arrive as exceptions too, with code 0; the various nonzero codes of
        // CLI11 all become exit_usage.
        return app.exit(e, out, err) == 0 ? exit_ok : exit_usage;
    }
    try {
        if (!invocation.run && app.get_subcommands().empty()) return play_default(invocation);
        if (!invocation.run) throw UsageError(missing_subcommand(app));
        return invocation.run();
    } catch (const UsageError& e) {
        err << "quarnel: " << e.what() << '\n';
        return exit_usage;
    } catch (const FolderInUse& e) {
        err << "quarnel: " << e.what() << '\n';
        return exit_failed;
    }
}

}  // namespace quarnel
