// The CPU time of the whole process, every thread of it: a software
// rasteriser draws on threads of its own, so a frame's wall time alone hides
// what it costs.
#pragma once

#include <ctime>

inline double process_cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}
