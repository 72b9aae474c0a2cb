/*
 * Tests the binary save format of PlayerData at two levels, in memory and on disk. The in-memory
 * tests compare the reader and writer with fixture files byte for byte, then damage copies of
 * city.dat at fixed offsets and expect the exact refusal message. The on-disk tests run in a
 * temporary folder and check that a save replaces the old file whole or leaves it as it was. Many
 * numbers are offsets into city.dat, so a change to that fixture or to the record layout shifts
 * them together.
 */
#include "game/progress/player_data_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "engine/tests/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The fixtures were written by the platform's own serializer under this name.
constexpr std::string_view fixture_library_name = "gen, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// One byte of record type and four 4-byte integers: the root id at 1, the header id at 5 and the
// two version numbers at 9 and 13.
constexpr std::size_t header_size = 17;
// The string record starts at 140, and its type byte and 4-byte id come before the length. This
// holds only while the library name has the fixture's length.
constexpr std::size_t level_length_offset = 145;  // in city.dat and anything written like it

// A file that cannot be opened gives an empty result, not an error, so a caller has to check for
// that where it matters.
Bytes read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

Bytes fixture(const char* name) { return read_bytes(fs::path(QUARNEL_TEST_DATA) / "savefiles" / name); }

struct Fixture {
    const char* file;
    PlayerData values;
};

// The two files cover both forms of the last member: a string, and a null for an absent level.
const Fixture fixtures[] = {
    {"city.dat", {12.0f, 5.0f, 7.0f, 90.5f, "City"}},
    {"nolevel.dat", {1.5f, -2.25f, 3.125f, -45.0f, std::nullopt}},
};

// Floats compare by bit pattern, so a lost sign of zero shows; any NaN
// matches any NaN, as payloads need not survive.
void expect_same(const PlayerData& actual, const PlayerData& expected) {
    const float got[] = {actual.x, actual.y, actual.z, actual.r};
    const float want[] = {expected.x, expected.y, expected.z, expected.r};
    for (int i = 0; i < 4; ++i) {
        if (std::isnan(want[i])) {
            EXPECT_TRUE(std::isnan(got[i])) << "member " << i;
        } else {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(got[i]), std::bit_cast<std::uint32_t>(want[i]))
                << "member " << i << ": " << got[i] << " vs " << want[i];
        }
    }
    // Compares optionals, so an absent level and an empty one count as different.
    EXPECT_EQ(actual.l, expected.l);
}

// The message the bytes are refused with, or empty when they are accepted.
std::string refusal(std::span<const std::uint8_t> bytes) {
    // Only SaveFileError is turned into text; any other exception escapes and fails the test that
    // caused it.
    try {
        read_player_data(bytes);
    } catch (const SaveFileError& error) {
        return error.what();
    }
    return {};
}

std::string error_of_writing(const PlayerData& data) {
    try {
        write_player_data(data, default_library_name);
    } catch (const SaveFileError& error) {
        return error.what();
    }
    return {};
}

// Replaces erase bytes at the given offset with insert, which may be longer or shorter. The first
// parameter is a copy, so the caller's bytes stay whole. The range at + erase must lie within the
// bytes; an erase of 0 only inserts.
Bytes splice(Bytes bytes, std::size_t at, std::size_t erase, const Bytes& insert) {
    bytes.erase(bytes.begin() + at, bytes.begin() + at + erase);
    bytes.insert(bytes.begin() + at, insert.begin(), insert.end());
    return bytes;
}

TEST(PlayerDataFile, ReadsAndRewritesTheFixturesExactly) {
    for (const auto& [file, values] : fixtures) {
        SCOPED_TRACE(file);
        const Bytes bytes = fixture(file);
        ASSERT_FALSE(bytes.empty());
        expect_same(read_player_data(bytes), values);
        // Writing under the fixture's library name has to give back the same file, which pins each
        // id, count and type byte and not only the values.
        EXPECT_EQ(write_player_data(values, fixture_library_name), bytes);
    }
}

TEST(PlayerDataFile, OwnLibraryNameChangesOnlyTheLibraryRecord) {
    // The expected record below stores the length in a single byte, which can hold at most 127.
    static_assert(default_library_name.size() < 128, "one-byte length prefix");
    // The library record has 6 bytes before its name: the type, a 4-byte id and the length. With
    // 58 characters of name it ends at 17 + 6 + 58 = 81, where the class record begins.
    const std::size_t fixture_record_end = header_size + 6 + fixture_library_name.size();
    for (const auto& [file, values] : fixtures) {
        SCOPED_TRACE(file);
        const Bytes theirs = fixture(file);
        const Bytes ours = write_player_data(values, default_library_name);

        Bytes expected(theirs.begin(), theirs.begin() + header_size);
        // Record type 12, then library id 2 as a little-endian integer, then the name's length.
        expected.insert(expected.end(), {12, 2, 0, 0, 0, static_cast<std::uint8_t>(default_library_name.size())});
        expected.insert(expected.end(), default_library_name.begin(), default_library_name.end());
        expected.insert(expected.end(), theirs.begin() + fixture_record_end, theirs.end());
        EXPECT_EQ(ours, expected);
        expect_same(read_player_data(ours), values);
    }
}

TEST(PlayerDataFile, AcceptsOtherConsistentIds) {
    // Root 7, library 3, level string 1.
    Bytes bytes = fixture("city.dat");
    // Each id occurs where it is declared and where it is used, and both places have to change
    // together: the root id at 1 and 82, the library id at 18 and 120.
    bytes = splice(bytes, 1, 4, {7, 0, 0, 0});
    bytes = splice(bytes, 82, 4, {7, 0, 0, 0});
    bytes = splice(bytes, 18, 4, {3, 0, 0, 0});
    bytes = splice(bytes, 120, 4, {3, 0, 0, 0});
    // Id 1 is free for the string only because the root has moved to 7; in the unchanged file the
    // same bytes would be refused as a duplicate.
    bytes = splice(bytes, 141, 4, {1, 0, 0, 0});
    expect_same(read_player_data(bytes), fixtures[0].values);
}

// Cuts each fixture at every length from 0 to one byte short of the whole, so every field is at
// some point the one that is incomplete.
TEST(PlayerDataFile, RefusesEveryTruncation) {
    for (const auto& [file, values] : fixtures) {
        const Bytes bytes = fixture(file);
        for (std::size_t size = 0; size < bytes.size(); ++size) {
            SCOPED_TRACE(std::string(file) + " cut to " + std::to_string(size));
            // A copy of exactly that size, so the sanitizers catch a read past it.
            const Bytes cut(bytes.begin(), bytes.begin() + size);
            const std::string message = refusal(cut);
            // Searching backwards from position 0 can match only at the start, so this asks
            // whether the message begins with "byte ".
            ASSERT_EQ(message.rfind("byte ", 0), 0u) << message;
            // The number after those five characters is where the reader gave up, which cannot lie
            // beyond the end of the cut file.
            EXPECT_LE(std::stoul(message.substr(5)), size) << message;
        }
    }
}

// One edit to city.dat, given as splice() arguments, and the full message it must produce. The
// offset in the message can differ from the edited one: changing a letter of the class name at 87
// is reported at 86, where its length prefix starts.
struct Corruption {
    const char* what;
    std::size_t at;
    std::size_t erase;
    Bytes insert;
    const char* message;
};

// Offsets into city.dat: header 0, library 17 (name length at 22), class 81
// (member names from 101, kinds 111, primitive types 116, library id 120,
// floats 124), level string 140 (id 141, length 145, text 146), end 150.
const Corruption corruptions[] = {
    {"header record type", 0, 1, {7}, "byte 0: expected record type 0 (stream header), found 7"},
    {"header id", 5, 4, {0, 0, 0, 0}, "byte 5: expected header id -1, found 0"},
    {"major version", 9, 4, {2, 0, 0, 0}, "byte 9: expected major version 1, found 2"},
    {"minor version", 13, 4, {1, 0, 0, 0}, "byte 13: expected minor version 0, found 1"},
    {"library record type", 17, 1, {7}, "byte 17: expected record type 12 (library), found 7"},
    {"library id is the root id", 18, 4, {1, 0, 0, 0}, "byte 18: library id 1 is already the root id"},
    {"class record type", 81, 1, {4}, "byte 81: expected record type 5 (class with members and types), found 4"},
    {"class id is not the root id", 82, 4, {4, 0, 0, 0}, "byte 82: expected object id 1 (the root id), found 4"},
    {"class name", 87, 1, {'Q'}, "byte 86: expected class name \"PlayerData\", found \"QlayerData\""},
    {"member count", 97, 4, {4, 0, 0, 0}, "byte 97: expected member count 5, found 4"},
    {"member name", 104, 1, {'q'}, "byte 103: expected member name \"y\", found \"q\""},
    {"member name with a control byte", 104, 1, {'\n'}, "byte 103: expected member name \"y\", found \"\\x0a\""},
    {"float member kind", 114, 1, {1}, "byte 114: expected kind 0 (primitive) for member \"r\", found 1"},
    {"string member kind", 115, 1, {0}, "byte 115: expected kind 1 (string) for member \"l\", found 0"},
    {"primitive type",
     118,
     1,
     {12},
     "byte 118: expected primitive type 11 (single-precision float) for member \"z\", found 12"},
    {"class names another library",
     120,
     4,
     {3, 0, 0, 0},
     "byte 120: expected library id 2 (the library record's id), found 3"},
    {"level record type", 140, 1, {9}, "byte 140: expected record type 6 (string object) or 10 (null object), found 9"},
    {"level id is the root id", 141, 4, {1, 0, 0, 0}, "byte 141: string object id 1 is already in use"},
    {"level id is the library id", 141, 4, {2, 0, 0, 0}, "byte 141: string object id 2 is already in use"},
    {"message end record type", 150, 1, {12}, "byte 150: expected record type 11 (message end), found 12"},
    {"trailing byte", 151, 0, {0}, "byte 151: 1 byte after the message end"},
    {"6-byte length prefix",
     145,
     1,
     {0x84, 0x80, 0x80, 0x80, 0x80, 0x00},
     "byte 145: level name length prefix is longer than 5 bytes"},
    {"length past 31 bits",
     145,
     1,
     {0xff, 0xff, 0xff, 0xff, 0x0f},
     "byte 145: level name length prefix gives 4294967295, more than the largest length "
     "2147483647"},
    {"huge length",
     145,
     1,
     {0xff, 0xff, 0xff, 0xff, 0x07},
     "byte 145: level name length 2147483647 runs past the end of the file (5 bytes left)"},
    {"length one past the end",
     145,
     1,
     {6},
     "byte 145: level name length 6 runs past the end of the file (5 bytes left)"},
    {"huge library name length",
     22,
     1,
     {0xff, 0xff, 0xff, 0xff, 0x07},
     "byte 22: library name length 2147483647 runs past the end of the file (128 bytes left)"},
    {"surrogate in the level", 146, 4, {0xed, 0xa0, 0x80, 'a'}, "byte 146: level name is not valid UTF-8"},
    {"overlong form in the level", 146, 4, {'C', 0xc0, 0xaf, 'y'}, "byte 147: level name is not valid UTF-8"},
    {"level cut inside a character", 146, 4, {'C', 'i', 0xe2, 0x82}, "byte 148: level name is not valid UTF-8"},
    {"code point past U+10FFFF", 146, 4, {0xf4, 0x90, 0x80, 0x80}, "byte 146: level name is not valid UTF-8"},
    {"lone continuation byte in the library name", 23, 1, {0x80}, "byte 23: library name is not valid UTF-8"},
    {"invalid member name", 102, 1, {0xff}, "byte 102: member name is not valid UTF-8"},
};

TEST(PlayerDataFile, RefusesCorruptionsSayingWhereAndWhat) {
    const Bytes city = fixture("city.dat");
    // The length rows follow from seven bits per byte. Four 0xff bytes give 28 set bits; a fifth
    // of 0x0f adds four more, for 4294967295, while 0x07 adds three, for 2147483647, the largest
    // length allowed. After the one-byte prefix at 145 only the four letters and the end byte
    // remain, so a length of 6 is one too many.
    for (const auto& [what, at, erase, insert, message] : corruptions) {
        SCOPED_TRACE(what);
        const Bytes damaged = splice(city, at, erase, insert);
        // Guards the table itself: a row whose insert equals the bytes it replaces would test
        // nothing.
        ASSERT_NE(damaged, city);
        EXPECT_EQ(refusal(damaged), message);
    }
}

TEST(PlayerDataFile, RoundTripsEdgeValues) {
    std::string long_level;
    for (int i = 0; i < 70; ++i) long_level += "é";  // 140 bytes, two-byte length prefix
    // The default value has no level and the second row an empty one, so the two must stay apart
    // through a round trip. That row also needs the sign of each zero to survive.
    const PlayerData cases[] = {
        {},
        {-0.0f, -0.0f, -0.0f, -0.0f, ""},
        {-std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
         std::numeric_limits<float>::denorm_min(), 0, "xxHome"},
        {841.2722f, 1.210763f, 170.8203f, 0, "ToHorse"},
        {-1e-30f, 1e30f, 359.99f, -720.5f, long_level},
        {1, 2, 3, 4, "\xf0\x9d\x84\x9e Ünïcødé 城市"},
    };
    for (const auto& data : cases) {
        SCOPED_TRACE(data.l.value_or("(absent)"));
        expect_same(read_player_data(write_player_data(data, default_library_name)), data);
    }
}

// Each prefix byte holds seven bits, lowest first, and its top bit says that another follows. For
// 300 = 2 * 128 + 44, the first byte is 44 with the top bit set, 0xac, and the second is 2. The
// lengths on either side of 128 and 16384 are where the prefix grows by a byte.
TEST(PlayerDataFile, LengthPrefixTakesSevenBitsPerByte) {
    struct Case {
        std::size_t length;
        Bytes prefix;
    };
    const Case cases[] = {
        {0, {0x00}},         {127, {0x7f}},         {128, {0x80, 0x01}},
        {300, {0xac, 0x02}}, {16383, {0xff, 0x7f}}, {16384, {0x80, 0x80, 0x01}},
    };
    for (const auto& [length, prefix] : cases) {
        SCOPED_TRACE(length);
        const PlayerData data{1, 2, 3, 4, std::string(length, 'a')};
        const Bytes bytes = write_player_data(data, fixture_library_name);
        // The final 1 is the message end record, a single type byte.
        ASSERT_EQ(bytes.size(), level_length_offset + prefix.size() + length + 1);
        EXPECT_EQ(Bytes(bytes.begin() + level_length_offset, bytes.begin() + level_length_offset + prefix.size()),
                  prefix);
        expect_same(read_player_data(bytes), data);
    }
}

// The writer applies the reader's rules before it produces any bytes: names must be valid UTF-8,
// which rules out the overlong form in the library name, and coordinates must be finite.
TEST(PlayerDataFile, RefusesToWriteWhatCannotBeReadBack) {
    EXPECT_THROW(write_player_data({1, 2, 3, 4, "Ci\xffty"}, default_library_name), SaveFileError);
    EXPECT_THROW(write_player_data({1, 2, 3, 4, "City"}, "lib\xc0\xaf"), SaveFileError);
    EXPECT_THROW(write_player_data({1, std::numeric_limits<float>::infinity(), 3, 4, "City"}, default_library_name),
                 SaveFileError);
}

// A NaN or an infinity would restore the player nowhere, where no trigger
// ever fires again; the reader names the byte as for any other corruption.
TEST(PlayerDataFile, RefusesCoordinatesAndHeadingsThatAreNotFinite) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // 145 - 5 is the start of the string record at 140, and the four 4-byte floats just before it
    // start at 124.
    constexpr std::size_t first_float = level_length_offset - 5 - 16;  // before the string record
    const char* names[] = {"x", "y", "z", "r"};
    for (const auto& [value, text] :
         {std::pair{std::numeric_limits<float>::quiet_NaN(), "nan"}, {inf, "inf"}, {-inf, "-inf"}})
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(std::string(names[i]) + " " + text);
            float members[4] = {1, 2, 3, 4};
            members[i] = value;
            PlayerData data{members[0], members[1], members[2], members[3], "City"};
            EXPECT_EQ(error_of_writing(data), std::string("cannot write the value of \"") + names[i] + "\": " + text +
                                                  " is not a finite number");
            // The writer refuses such a value, so the bytes are made from a valid save and the
            // bits are patched in afterwards.
            Bytes bytes = write_player_data({1, 2, 3, 4, "City"}, fixture_library_name);
            const auto bits = std::bit_cast<std::array<std::uint8_t, 4>>(value);
            // Member i begins 4 * i bytes after the first float, so "z", with i = 2, is at 132.
            // The bytes are copied in memory order, which matches the file on a little-endian
            // machine.
            std::copy(bits.begin(), bits.end(), bytes.begin() + static_cast<std::ptrdiff_t>(first_float + 4 * i));
            EXPECT_EQ(refusal(bytes), "byte " + std::to_string(first_float + 4 * i) + ": value of \"" + names[i] +
                                          "\" is " + text + ", not a finite number");
        }
}

// Gives every test its own temporary folder, with a save path in it that does not exist yet.
class PlayerDataFileOnDisk : public ::testing::Test {
protected:
    // The message of the SaveFileError the call throws, empty when it does not.
    template <typename Call>
    static std::string error_of(Call call) {
        try {
            call();
        } catch (const SaveFileError& error) {
            return error.what();
        }
        return {};
    }

    // Has to come before folder and save, which are initialised from it; folder is a reference
    // that depends on temp staying alive.
    TempFolder temp;
    const fs::path& folder = temp.path();
    fs::path save = folder / "playerInfo.dat";
    const PlayerData first{12, 5, 7, 90.5f, "City"};
    // Differs from first in every member and has no level, so anything left over from the old save
    // would show.
    const PlayerData second{-3, 0.5f, 1e6f, 270, std::nullopt};
};

// A missing file, or even a missing folder, is the normal state before the first save, so loading
// returns nothing instead of throwing.
TEST_F(PlayerDataFileOnDisk, NoFileIsNoSave) {
    EXPECT_EQ(load_player_data_file(save), std::nullopt);
    EXPECT_EQ(load_player_data_file(folder / "missing" / "playerInfo.dat"), std::nullopt);
}

TEST_F(PlayerDataFileOnDisk, SaveReplacesTheOldSaveAndLeavesNothingElse) {
    save_player_data_file(save, first);
    save_player_data_file(save, second);
    // Compares the whole file, so a longer old save cannot leave a tail behind the shorter new
    // one.
    EXPECT_EQ(read_bytes(save), write_player_data(second, default_library_name));
    const auto loaded = load_player_data_file(save);
    ASSERT_TRUE(loaded.has_value());
    expect_same(*loaded, second);
    // The single entry is the save itself; a leftover temporary file would make it two.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(PlayerDataFileOnDisk, LoadNamesTheFileItCannotUse) {
    const Bytes city = fixture("city.dat");
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before it is loaded. Cutting at 100 leaves bytes 97 to 99 of the 4-byte member count.
    std::ofstream(save, std::ios::binary).write(reinterpret_cast<const char*>(city.data()), 100);
    EXPECT_EQ(error_of([&] { load_player_data_file(save); }),
              save.string() + ": byte 97: file too short for the member count (needs 4 bytes, 3 bytes left)");

    fs::remove(save);
    // A folder under the save's name exists but is no save, so it has to be an error and not the
    // empty result of a missing file.
    fs::create_directory(save);
    EXPECT_EQ(error_of([&] { load_player_data_file(save); }),
              "cannot read " + save.string() + ": a folder, not a regular file");
}

TEST_F(PlayerDataFileOnDisk, FailedSaveKeepsTheOldSave) {
    save_player_data_file(save, first);
    const Bytes before = read_bytes(save);

    EXPECT_EQ(error_of([&] {
                  // The level is invalid from its first byte, so the save fails over its contents
                  // and the old file must keep every byte.
                  save_player_data_file(save, {1, 2, 3, 4, "\xff"});
              }),
              save.string() + ": cannot write the level name: not valid UTF-8 at byte 0");
    EXPECT_EQ(read_bytes(save), before);

    const fs::path occupied = folder / "occupied";
    // A file cannot be renamed over a folder, so this save gets as far as the last step, with the
    // new contents already written to a temporary file. The two entries counted below are the
    // earlier save and this folder.
    fs::create_directories(occupied / "inside");  // stands in for any failure to replace the file
    EXPECT_EQ(error_of([&] { save_player_data_file(occupied, first); }),
              "cannot rename the new contents over " + occupied.string() + ": Is a directory");
    EXPECT_TRUE(fs::exists(occupied / "inside"));
    EXPECT_EQ(read_bytes(save), before);
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);

    // The temporary file is created beside its target, so a missing parent folder stops the save
    // at the first step.
    const fs::path elsewhere = folder / "missing" / "playerInfo.dat";
    EXPECT_EQ(error_of([&] { save_player_data_file(elsewhere, first); }),
              "cannot create a temporary file beside " + elsewhere.string() + ": No such file or directory");
}

}  // namespace
