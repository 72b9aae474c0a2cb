// The diagnostic log: plain text lines for developers, kept in memory so tests
// and scripts can read them, and echoed to stderr when asked.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { info, warning, error };

struct LogLine {
    LogLevel level;
    std::string text;
    std::uint64_t frame;
};

class Log {
public:
    void info(std::string text) { write(LogLevel::info, std::move(text)); }
    void warning(std::string text) { write(LogLevel::warning, std::move(text)); }
    void error(std::string text) { write(LogLevel::error, std::move(text)); }
    void write(LogLevel level, std::string text);

    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view text) const;  // any line holding `text`
    std::size_t count(std::string_view text) const;
    void clear() { lines_.clear(); }

    // Called for every line as it is written (the transcript, stderr).
    void set_sink(std::function<void(const LogLine&)> sink) { sink_ = std::move(sink); }
    void set_frame(std::uint64_t frame) { frame_ = frame; }

private:
    std::vector<LogLine> lines_;
    std::function<void(const LogLine&)> sink_;
    std::uint64_t frame_ = 0;
};

const char* level_name(LogLevel level);
std::string format_line(const LogLine& line);

}  // namespace engine
