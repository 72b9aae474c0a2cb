// The game-services record reader takes any text: it returns a record or
// throws DataError. A record it accepts encodes to text it reads the same,
// and prints; after a score is posted to each of its boards (the lowest and
// the highest there are), it still encodes to a record its reader takes.
#include <cstdint>
#include <limits>

#include "engine/core/error.h"
#include "engine/sdk/services_record.h"
#include "fuzz/fuzz_check.h"

namespace {

// The loops only look up a's ids in b, so the size test must come first: with equal sizes and
// every id of a found in b, b can hold no extra entry.
bool same_record(const engine::ServicesRecord& a, const engine::ServicesRecord& b) {
    if (a.achievements.size() != b.achievements.size() || a.leaderboards.size() != b.leaderboards.size()) return false;
    for (const auto& [id, x] : a.achievements) {
        auto it = b.achievements.find(id);
        if (it == b.achievements.end() || it->second.progress != x.progress || it->second.unlocked != x.unlocked)
            return false;
    }
    for (const auto& [id, x] : a.leaderboards) {
        auto it = b.leaderboards.find(id);
        if (it == b.leaderboards.end() || it->second.latest != x.latest || it->second.best != x.best ||
            it->second.posts != x.posts)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ServicesRecord record;
    try {
        record = engine::decode_services_record(std::string(as_text(data, size)), "fuzz.json");
    } catch (const engine::DataError&) {
        return 0;
    }
    engine::ServicesRecord again;
    try {
        again = engine::decode_services_record(engine::encode_services_record(record), "again.json");
    } catch (const engine::DataError&) {
        require(false, "an encoded record decodes");
    }
    require(same_record(again, record), "an encoded record decodes to the same record");
    require(!engine::format_services_record(record).empty(), "a record prints");

    for (auto& [id, board] : again.leaderboards) {
        engine::post_score(board, std::numeric_limits<std::int64_t>::min());
        engine::post_score(board, std::numeric_limits<std::int64_t>::max());
    }
    try {
        engine::decode_services_record(engine::encode_services_record(again), "posted.json");
    } catch (const engine::DataError&) {
        require(false, "a record with scores posted decodes");
    }
    return 0;
}
