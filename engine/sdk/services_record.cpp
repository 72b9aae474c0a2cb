/*
 * Turns the achievement and leaderboard record into JSON text and back, applies posted scores and
 * prints a listing. Reading runs from the file through the size check to the parser, then field by
 * field through the helpers at the top. A mismatch throws DataError with the source in its text,
 * so a caller gets a complete record or none. What encode_services_record writes must stay within
 * what decode_services_record accepts, so change the two together.
 */
#include "engine/sdk/services_record.h"

#include <algorithm>
#include <iomanip>
#include <limits>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/json_text.h"
#include "engine/core/safe_file.h"

namespace engine {

namespace {

// Written by the encoder and compared for equality by the decoder, so raising it makes records
// already on disk unreadable unless the decoder learns the older number.
constexpr int format_version = 1;
using Json = nlohmann::json;

// The result refers into `object`, which must outlive it. Callers check first that they hold a
// JSON object.
const Json& member(const Json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) throw DataError(where + ": '" + key + "' is missing");
    return *it;
}

// Whole numbers must fit their field; no cast may wrap or truncate them.
template <class T>
T whole(const Json& object, const char* key, const std::string& where) {
    const Json& v = member(object, key, where);
    // The unsigned test must come first, because is_number_integer() is also true for unsigned
    // values. Read as int64, 9223372036854775808 would turn negative; here it fails in_range and
    // is refused. A fraction or 1.0 matches neither branch and ends at the throw.
    if (v.is_number_unsigned()) {
        if (const auto u = v.get<std::uint64_t>(); std::in_range<T>(u)) return static_cast<T>(u);
    } else if (v.is_number_integer()) {
        if (const auto i = v.get<std::int64_t>(); std::in_range<T>(i)) return static_cast<T>(i);
    }
    throw DataError(where + ": '" + key + "' should be a whole number from " +
                    std::to_string(std::numeric_limits<T>::min()) + " to " +
                    std::to_string(std::numeric_limits<T>::max()));
}

double percentage(const Json& object, const char* key, const std::string& where) {
    const Json& v = member(object, key, where);
    // A value that is no number becomes -1, so it fails the range test below and shares its
    // message. The negated form of that test refuses NaN too.
    const double value = v.is_number() ? v.get<double>() : -1;
    if (!(value >= 0 && value <= 100)) throw DataError(where + ": '" + key + "' should be a number from 0 to 100");
    return value;
}

}  // namespace

std::string format_progress(double progress) {
    std::ostringstream out;
    // Four significant digits, not four decimals: 33.3333 gives "33.33%" and 5.12345 gives
    // "5.123%".
    out << std::setprecision(4) << progress << "%";
    return out.str();
}

std::filesystem::path services_record_file(const std::filesystem::path& data_dir) {
    return data_dir / services_record_file_name;
}

void post_score(LeaderboardRecord& board, std::int64_t score) {
    // The first score is taken as it is. Compared with the initial 0, a first score of -5 would
    // leave a best that nobody posted.
    board.best = board.posts == 0 ? score : std::max(board.best, score);
    board.latest = score;
    if (board.posts < std::numeric_limits<int>::max()) ++board.posts;
}

ServicesRecord read_services_record(const std::filesystem::path& file) {
    FileContents contents = read_file(file, services_record_limit);
    if (contents.missing) return {};
    // Only this function looks at `missing` and `error`; a caller that passes its own FileContents
    // to decode_services_file has to check both beforehand.
    if (!contents.error.empty()) throw DataError(contents.error);
    return decode_services_file(contents, file.string());
}

ServicesRecord decode_services_file(const FileContents& contents, const std::string& source) {
    if (contents.too_large)
        throw DataError(source + ": larger than " + std::to_string(services_record_limit) + " bytes");
    return decode_services_record(contents.bytes, source);
}

std::string encode_services_record(const ServicesRecord& record) {
    // Made an object explicitly: a default Json is null, and with no achievements the file would
    // then hold null, which the decoder refuses. The same goes for the leaderboards.
    Json achievements = Json::object();
    for (const auto& [id, a] : record.achievements)
        achievements[id] = {{"progress", a.progress}, {"unlocked", a.unlocked}};
    Json leaderboards = Json::object();
    for (const auto& [id, b] : record.leaderboards)
        leaderboards[id] = {{"latest", b.latest}, {"best", b.best}, {"posts", b.posts}};
    Json out = {{"format", format_version}, {"achievements", achievements}, {"leaderboards", leaderboards}};
    return out.dump(2) + "\n";
}

ServicesRecord decode_services_record(const std::string& text, const std::string& source) {
    const Json root = parse_json(text, source);
    if (!root.is_object()) throw DataError(source + ": expected an object");
    // Checked before the other members, so a record of another format is reported as that and not
    // as a missing field.
    if (const int format = whole<int>(root, "format", source); format != format_version)
        throw DataError(source + ": format " + std::to_string(format) + " is not " + std::to_string(format_version));

    ServicesRecord record;
    const Json& achievements = member(root, "achievements", source);
    const Json& leaderboards = member(root, "leaderboards", source);
    if (!achievements.is_object() || !leaderboards.is_object())
        throw DataError(source + ": 'achievements' and 'leaderboards' should be objects");
    for (const auto& [id, a] : achievements.items()) {
        std::string where = source + ": achievement '" + id + "'";
        if (!a.is_object()) throw DataError(where + " should be an object");
        const Json& unlocked = member(a, "unlocked", where);
        if (!unlocked.is_boolean()) throw DataError(where + ": 'unlocked' should be true or false");
        record.achievements[id] = {percentage(a, "progress", where), unlocked.get<bool>()};
    }
    for (const auto& [id, b] : leaderboards.items()) {
        std::string where = source + ": leaderboard '" + id + "'";
        if (!b.is_object()) throw DataError(where + " should be an object");
        const int posts = whole<int>(b, "posts", where);
        // Zero is allowed, but it makes post_score treat the next score as the first and replace
        // `best`.
        if (posts < 0) throw DataError(where + ": 'posts' should not be negative");
        record.leaderboards[id] = {whole<std::int64_t>(b, "latest", where), whole<std::int64_t>(b, "best", where),
                                   posts};
    }
    return record;
}

std::string format_services_record(const ServicesRecord& record) {
    std::ostringstream out;
    out << "Achievements:" << (record.achievements.empty() ? " none\n" : "\n");
    // The unlocked flag wins over the number: 40 percent with the flag set prints "unlocked".
    for (const auto& [id, a] : record.achievements)
        out << "  " << id << ": " << (a.unlocked ? "unlocked" : format_progress(a.progress) + " done") << "\n";
    out << "Leaderboards:" << (record.leaderboards.empty() ? " none\n" : "\n");
    for (const auto& [id, b] : record.leaderboards)
        out << "  " << id << ": best " << b.best << ", latest " << b.latest << " (" << b.posts
            << (b.posts == 1 ? " score posted)\n" : " scores posted)\n");
    return out.str();
}

}  // namespace engine
