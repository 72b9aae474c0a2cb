// The diagnostic log: plain text lines for developers, kept in memory so tests
// and scripts can read them, and echoed to stderr when asked.
//
// Every line goes to the sink as it is written; what stays in memory is
// bounded, so a game left running for hours holds no more than a few
// megabytes of it: a line that repeats one of the last few kept (an
// achievement reported every frame) is counted on that line, and past
// log_line_limit kept lines the oldest go. The counts of lines written stay
// whole.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { info, warning, error };

struct LogLine {
    LogLevel level;
    std::string text;
    std::uint64_t frame;        // of its first writing
    std::uint64_t repeats = 0;  // times written again since, among the last few lines
};

inline constexpr std::size_t log_line_limit = 50000;

class Log {
public:
    // How far back a repeat is looked for: more than the lines a frame writes.
    static constexpr std::size_t repeat_window = 64;

    void info(std::string text) { write(LogLevel::info, std::move(text)); }
    void warning(std::string text) { write(LogLevel::warning, std::move(text)); }
    void error(std::string text) { write(LogLevel::error, std::move(text)); }
    void write(LogLevel level, std::string text);

    const std::deque<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view text) const;      // any kept line holding `text`
    std::size_t count(std::string_view text) const;  // lines written holding it, repeats included, of those kept
    void clear();

    std::uint64_t written() const { return written_; }
    std::uint64_t written(LogLevel level) const { return by_level_[static_cast<std::size_t>(level)]; }
    std::uint64_t repeats() const { return repeats_; }
    std::uint64_t dropped() const { return dropped_; }  // the oldest, past log_line_limit

    // Called for every line as it is written (the transcript, stderr).
    void set_sink(std::function<void(const LogLine&)> sink) { sink_ = std::move(sink); }
    void set_frame(std::uint64_t frame) { frame_ = frame; }

private:
    LogLine* recent_same(LogLevel level, std::string_view text);

    std::deque<LogLine> lines_;
    std::function<void(const LogLine&)> sink_;
    std::uint64_t frame_ = 0;
    std::uint64_t written_ = 0;
    std::array<std::uint64_t, 3> by_level_{};
    std::uint64_t repeats_ = 0;
    std::uint64_t dropped_ = 0;
};

const char* level_name(LogLevel level);
std::string format_line(const LogLine& line);

}  // namespace engine
