/*
 * Keeps recent lines in a bounded deque, with counters beside it that also cover lines folded or
 * dropped. write counts a line, folds it into an equal recent one or appends it, and passes it to
 * the sink either way. Searches see just the kept lines.
 */
#include "engine/core/log.h"

#include <algorithm>

namespace engine {

void Log::write(LogLevel level, std::string text) {
    ++written_;
    ++by_level_[static_cast<std::size_t>(level)];
    if (LogLine* same = recent_same(level, text)) {
        ++same->repeats;
        ++repeats_;
        // The sink gets a fresh line with the current frame, since the kept one holds the frame of
        // its first writing.
        if (sink_) sink_({level, std::move(text), frame_});
        return;
    }
    lines_.push_back({level, std::move(text), frame_});
    if (sink_) sink_(lines_.back());
    if (lines_.size() > log_line_limit) {
        lines_.pop_front();
        ++dropped_;
    }
}

LogLine* Log::recent_same(LogLevel level, std::string_view text) {
    const std::size_t looked = std::min(lines_.size(), repeat_window);
    // Newest first; looked never exceeds the deque's size, so the end stays in range.
    for (auto it = lines_.rbegin(); it != lines_.rbegin() + static_cast<std::ptrdiff_t>(looked); ++it)
        if (it->level == level && it->text == text) return &*it;
    return nullptr;
}

bool Log::contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [text](const LogLine& line) { return line.text.find(text) != std::string::npos; });
}

std::size_t Log::count(std::string_view text) const {
    std::size_t n = 0;
    // A kept line with 3 repeats adds 1 + 3 = 4.
    for (const auto& line : lines_)
        if (line.text.find(text) != std::string::npos) n += 1 + line.repeats;
    return n;
}

void Log::clear() {
    lines_.clear();
    written_ = repeats_ = dropped_ = 0;
    by_level_ = {};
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
    if (line.level != LogLevel::info) out += std::string(level_name(line.level)) + ": ";
    return out + line.text;
}

}  // namespace engine
