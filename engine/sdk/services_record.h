// What the game-services platform was told: achievement progress and
// leaderboard scores, kept in one JSON file of the data folder so that it
// survives a restart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace engine {

struct FileContents;

struct AchievementRecord {
    double progress = 0;  // the highest reported, in percent
    bool unlocked = false;
};

struct LeaderboardRecord {
    std::int64_t latest = 0;
    std::int64_t best = 0;  // higher is better
    int posts = 0;
};

// A score posted to a board; its count of posts stops at the largest int
// rather than wrapping to a negative count its reader would refuse.
void post_score(LeaderboardRecord& board, std::int64_t score);

struct ServicesRecord {
    std::map<std::string, AchievementRecord> achievements;
    std::map<std::string, LeaderboardRecord> leaderboards;
};

// A larger record is refused as damaged; a real one holds a few dozen entries.
inline constexpr std::size_t services_record_limit = 1 << 20;

inline constexpr const char* services_record_file_name = "game_services.json";

// "<data folder>/game_services.json"
std::filesystem::path services_record_file(const std::filesystem::path& data_dir);

// A missing file is an empty record; a damaged one throws DataError naming the
// file and what is wrong.
ServicesRecord read_services_record(const std::filesystem::path& file);
// The record of a file read whole (read_file with services_record_limit);
// throws DataError when it is too large or damaged.
ServicesRecord decode_services_file(const FileContents& contents, const std::string& source);
std::string encode_services_record(const ServicesRecord& record);
ServicesRecord decode_services_record(const std::string& text, const std::string& source);

// "50%", "33.33%"
std::string format_progress(double progress);

// The record as a player would read it, one line per achievement and board.
std::string format_services_record(const ServicesRecord& record);

}  // namespace engine
