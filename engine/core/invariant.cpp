/*
 * Prints the broken condition with its file and line to stderr, then aborts the program.
 */
#include "engine/core/invariant.h"

#ifdef QUARNEL_CHECK_INVARIANTS

#include <cstdio>
#include <cstdlib>

namespace engine {

void invariant_failed(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, condition);
    std::abort();
}

}  // namespace engine

#endif
