// What the subcommands share: where they write, the environment, the options
// of the whole program, and the slot where the chosen one leaves its work.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include <CLI/CLI.hpp>

#include "app/folders.h"

namespace quarnel {

struct Invocation {
    std::ostream& out;
    std::ostream& err;
    Environment env;
    std::string content_flag;  // --content, given before or after the subcommand
    std::function<int()> run;  // set while parsing; may throw UsageError
};

void add_play_command(CLI::App& app, Invocation& invocation);
void add_check_command(CLI::App& app, Invocation& invocation);
void add_classes_command(CLI::App& app, Invocation& invocation);
void add_settings_command(CLI::App& app, Invocation& invocation);
void add_services_command(CLI::App& app, Invocation& invocation);
void add_save_command(CLI::App& app, Invocation& invocation);
void add_stats_command(CLI::App& app, Invocation& invocation);
// Only in a build that has the window.
void add_window_command(CLI::App& app, Invocation& invocation);

// A number from `lowest` to `highest`. CLI11's Range lets NaN through, as
// NaN compares false with both ends.
CLI::Validator finite_range(double lowest, double highest);

// `quarnel` alone: a window where there is a display, else the headless demo.
int play_default(Invocation& invocation);

}  // namespace quarnel
