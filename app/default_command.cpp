/*
 * Chooses what the program does without a subcommand: it tries the window when built in, and
 * otherwise plays the headless demo and says why.
 */
#include "app/command.h"
#include "app/play_command.h"

#ifdef QUARNEL_WINDOW
#include "app/window/window_command.h"
#endif

namespace quarnel {

int play_default(Invocation& invocation) {
    // Both folders are settled first, so a missing data folder is a usage error in either mode.
    const std::filesystem::path content = content_folder(invocation.content_flag, invocation.env);
    const std::filesystem::path data = data_folder("", invocation.env);
#ifdef QUARNEL_WINDOW
    std::string why = window::no_display_reason(invocation.env);
    if (why.empty()) {
        window::WindowOptions options;
        options.content_dir = content;
        options.data_dir = data;
        try {
            // A window that ran decides the exit code. Only WindowUnavailable falls through to the
            // demo, with its message as the reason.
            return window::run_window(options, invocation.out, invocation.err);
        } catch (const window::WindowUnavailable& e) {
            why = e.what();
        }
    }
#else
    const std::string why = "this build has no window (SDL2 and epoxy were not found)";
#endif
    invocation.out << "quarnel: " << why << "; playing the headless demo of `quarnel play`\n";
    PlayOptions options;
    options.content_dir = content;
    options.data_dir = data;
    return play(options, invocation.out, invocation.err);
}

}  // namespace quarnel
