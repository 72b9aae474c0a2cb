// Runs the built `quarnel` program and collects what it printed.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/tests/temp_folder.h"

struct ProgramRun {
    int exit_code = -1;
    std::string out, err;
};

inline std::string shell_quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// `working_folder`, when given, is where the program runs (and writes its
// screenshots); `settings` are NAME=value pairs added to its environment.
inline ProgramRun run_quarnel(const std::vector<std::string>& args, const std::filesystem::path& working_folder = {},
                              const std::vector<std::string>& settings = {}) {
    TempFolder capture;
    // The caller's environment must not point the program elsewhere.
    std::string command = "env -u QUARNEL_CONTENT_DIR -u QUARNEL_DATA_DIR";
    for (const auto& s : settings) command += " " + shell_quoted(s);
    command += " " + shell_quoted(QUARNEL_BINARY);
    if (!working_folder.empty()) command = "cd " + shell_quoted(working_folder.string()) + " && " + command;
    for (const auto& a : args) command += " " + shell_quoted(a);
    command += " >" + shell_quoted((capture.path() / "out").string()) + " 2>" +
               shell_quoted((capture.path() / "err").string()) + " </dev/null";
    int status = std::system(command.c_str());
    ProgramRun run;
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = capture.read("out");
    run.err = capture.read("err");
    return run;
}
