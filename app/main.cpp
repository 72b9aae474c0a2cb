/*
 * Hands the arguments, output streams and environment to run_cli and returns its exit code.
 */
#include <iostream>

#include "app/cli.h"

int main(int argc, char** argv) {
    return quarnel::run_cli(argc, argv, std::cout, std::cerr, quarnel::process_environment());
}
