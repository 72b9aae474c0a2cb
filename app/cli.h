// The `quarnel` program: parses the command line and runs a subcommand.
// Returns the exit code: 0 done, 1 failed (errors found, expectations not
// met), 2 bad arguments.
#pragma once

#include <ostream>

#include "app/folders.h"

namespace quarnel {

int run_cli(int argc, const char* const* argv, std::ostream& out, std::ostream& err, const Environment& env);

}  // namespace quarnel
