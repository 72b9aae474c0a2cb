// The save-file reader takes any bytes: it returns a record or throws
// SaveFileError. A record it accepts writes back to bytes it reads the same.
#include <bit>
#include <cstdint>
#include <span>

#include "fuzz/fuzz_check.h"
#include "game/progress/player_data_file.h"

namespace {

bool same_bits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

bool same_record(const PlayerData& a, const PlayerData& b) {
    return same_bits(a.x, b.x) && same_bits(a.y, b.y) && same_bits(a.z, b.z) && same_bits(a.r, b.r) && a.l == b.l;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PlayerData record;
    try {
        record = read_player_data(std::span(data, size));
    } catch (const SaveFileError&) {
        return 0;
    }
    std::vector<std::uint8_t> written;
    try {
        written = write_player_data(record, default_library_name);
    } catch (const SaveFileError&) {
        require(false, "a record the reader accepted can be written");
    }
    require(same_record(read_player_data(written), record), "a written record reads back the same");
    return 0;
}
