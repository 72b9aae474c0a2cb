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
void add_save_command(CLI::App& app, Invocation& invocation);

}  // namespace quarnel
