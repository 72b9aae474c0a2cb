/*
 * Stores each line with the frame number current when it was written, then passes it to the sink
 * if one is set.
 */
#include "engine/core/log.h"

namespace engine {

void Log::write(LogLevel level, std::string text) {
    lines_.push_back({level, std::move(text), frame_});
    // The sink gets a reference into lines_, good only until the vector grows or is cleared.
    if (sink_) sink_(lines_.back());
}

bool Log::contains(std::string_view text) const { return count(text) > 0; }

// Counts lines, not occurrences within a line.
std::size_t Log::count(std::string_view text) const {
    std::size_t n = 0;
    for (const auto& line : lines_)
        if (line.text.find(text) != std::string::npos) ++n;
    return n;
}

const char* level_name(LogLevel level) {
    switch (level) {
        case LogLevel::info:
            return "info";
        case LogLevel::warning:
            return "warning";
        case LogLevel::error:
            return "error";
    }
    return "?";
}

std::string format_line(const LogLine& line) {
    std::string out = "[" + std::to_string(line.frame) + "] ";
    // Info lines carry no label: "[12] text" against "[12] warning: text".
    if (line.level != LogLevel::info) out += std::string(level_name(line.level)) + ": ";
    return out + line.text;
}

}  // namespace engine
