// Bad command-line arguments: the program prints the message and exits 2.
#pragma once

#include <stdexcept>

namespace quarnel {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum ExitCode { exit_ok = 0, exit_failed = 1, exit_usage = 2 };

}  // namespace quarnel
