/*
 * Answers the machine's memory size from the override if one is set, otherwise from a system
 * reading kept after the first call.
 */
#include "engine/platform/device.h"

#include <fstream>
#include <string>
#include <unistd.h>

namespace engine {

static int read_memory_mb() {
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    long long kilobytes = 0;
    while (meminfo >> key) {
        // The entry counts in units of 1024 bytes, so 16384000 gives 16000; without it the loop
        // ends and sysconf is asked.
        if (key == "MemTotal:" && meminfo >> kilobytes) return static_cast<int>(kilobytes / 1024);
        meminfo.ignore(256, '\n');
    }
    long pages = sysconf(_SC_PHYS_PAGES), page_size = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || page_size <= 0) return 0;
    return static_cast<int>(static_cast<long long>(pages) * page_size / (1024 * 1024));
}

int Device::memory_mb() const {
    if (memory_override_) return *memory_override_;
    if (!memory_read_) memory_read_ = read_memory_mb();
    return *memory_read_;
}

}  // namespace engine
