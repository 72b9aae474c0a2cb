/*
 * Adds `services show`, which prints the stored record or reports it as damaged; parsing only
 * stores the work in `invocation.run`, and that call's result is the exit code.
 */
#include "app/services_command.h"

#include "app/command.h"
#include "app/usage_error.h"
#include "engine/core/error.h"
#include "engine/sdk/services_record.h"

namespace quarnel {

int show_services(const std::filesystem::path& data_dir, std::ostream& out, std::ostream& err) {
    const std::filesystem::path file = engine::services_record_file(data_dir);
    try {
        // Read in full before anything is printed, so a damaged record leaves `out` empty. Errors
        // other than DataError pass to the caller.
        const engine::ServicesRecord record = engine::read_services_record(file);
        out << "game services in " << file.string() << '\n' << engine::format_services_record(record);
        return exit_ok;
    } catch (const engine::DataError& e) {
        err << "quarnel services: " << e.what() << '\n';
        return exit_failed;
    }
}

void add_services_command(CLI::App& app, Invocation& invocation) {
    CLI::App* services = app.add_subcommand("services", "Show what the game services keep");
    // Shared because the parser fills the string after this function has returned; the callbacks'
    // copies keep it alive.
    auto data_flag = std::make_shared<std::string>();
    CLI::App* show = services->add_subcommand("show", "Print the achievements and leaderboards");
    show->add_option("--data-dir", *data_flag,
                     "the data folder (default: $QUARNEL_DATA_DIR, else $XDG_DATA_HOME/quarnel)");
    show->callback([&invocation, data_flag] {
        invocation.run = [&invocation, data_flag] {
            return show_services(data_folder(*data_flag, invocation.env), invocation.out, invocation.err);
        };
    });
}

}  // namespace quarnel
