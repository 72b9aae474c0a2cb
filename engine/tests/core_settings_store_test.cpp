/*
 * Exercises a settings store that holds typed entries in memory and saves them as one checksummed
 * text file. Setting a value changes memory; a flush hands over a snapshot if anything changed,
 * and the write completes separately, so tests wait for writes before looking at the disk.
 * Destroying a store also flushes and waits, which is why many tests put one in a block and then
 * open a second on the same path to see what was saved. The fixture supplies a folder for each
 * test and collects the store's messages in a shared list.
 */
#include "engine/core/settings_store.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/tests/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SettingsStoreTest : public ::testing::Test {
protected:
    // The returned callback holds a pointer to the fixture, so a store given it must be gone
    // before the fixture is. The tests ensure this by keeping their stores as local variables.
    SettingsStore::Report collect() {
        return [this](const std::string& message) { reports.push_back(message); };
    }

    // A file that cannot be opened gives an empty string, not an error, so a test that compares
    // old bytes first has to check that they are not empty.
    static std::string read_bytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before a store opens it.
    static void write_bytes(const fs::path& path, std::string_view bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // The order matters: `folder` refers into `temp`, and `file` is built from `folder`.
    TempFolder temp;
    const fs::path& folder = temp.path();
    fs::path file = folder / "settings.txt";
    std::vector<std::string> reports;
};

TEST_F(SettingsStoreTest, EntriesRoundTripAcrossInstances) {
    using namespace std::string_literals;
    // The `s` suffix keeps the text after the embedded nul; from a plain literal the string would
    // end there.
    const std::string odd_key = "a \"quoted\" \\key\nwith\ttabs\x7f and a nul \0end"s;
    // Compared directly with `entries()`, so the order has to match the store's. It goes by byte
    // value, which puts "LevelName" before the keys starting with lower-case letters.
    const std::vector<SettingsEntry> written = {
        // sorted by key
        {"", -1},
        {"LevelName", std::string("ToHome")},
        {odd_key, std::string("value\r\n\"\\\x01")},
        {"empty", std::string()},
        {"max", INT32_MAX},
        {"min", INT32_MIN},
        {"money", 1500},
        {"utf8 k\xc3\xa9y", std::string("caf\xc3\xa9")},
    };
    {
        SettingsStore store(file, collect());
        for (const auto& [key, value] : written) {
            if (const auto* number = std::get_if<std::int32_t>(&value))
                store.set_int(key, *number);
            else
                store.set_string(key, std::get<std::string>(value));
        }
    }  // the destructor flushes and waits for the write

    SettingsStore reread(file, collect());
    EXPECT_EQ(reread.entries(), written);
    EXPECT_EQ(reread.get_int("min"), INT32_MIN);
    EXPECT_EQ(reread.get_string(odd_key), "value\r\n\"\\\x01");
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);  // no temporary left
}

TEST_F(SettingsStoreTest, AbsentKeysAndOtherTypesReadAsDefaults) {
    SettingsStore store(file, collect());
    EXPECT_EQ(store.get_int("money"), 0);
    EXPECT_EQ(store.get_string("LevelName"), "");
    EXPECT_FALSE(store.has_key("money"));

    // The two keys get the types opposite to those read below. A mismatch reads as the default,
    // yet the key still counts as present.
    store.set_string("money", "lots");
    store.set_int("LevelName", 7);
    EXPECT_EQ(store.get_int("money"), 0);
    EXPECT_EQ(store.get_string("LevelName"), "");
    EXPECT_TRUE(store.has_key("money"));

    store.delete_key("money");
    EXPECT_FALSE(store.has_key("money"));
    store.delete_all();
    EXPECT_TRUE(store.entries().empty());
    EXPECT_TRUE(reports.empty());
    // Checked while the store is alive and before any flush, since destroying it may write the
    // file.
    EXPECT_FALSE(fs::exists(file)) << "a missing file is created by the first flush, not by loading";
}

TEST_F(SettingsStoreTest, OnlyChangesCauseWrites) {
    SettingsStore store(file, collect());
    store.flush();
    EXPECT_EQ(store.snapshots_handed(), 0u);

    store.set_int("money", 10);
    store.set_string("LevelName", "ToGym");
    // Two changes before one flush make a single snapshot and a single file.
    store.flush();
    store.wait_for_writes();
    EXPECT_EQ(store.snapshots_handed(), 1u);
    EXPECT_EQ(store.files_written(), 1u);

    struct Case {
        const char* what;
        std::function<void(SettingsStore&)> act;
        bool changes;
    };
    // The cases share one store and depend on their order: money goes from 10 to 11 to "11" and is
    // then deleted, and the first delete all removes LevelName, leaving nothing for the last.
    // "Change and change back" still counts, because edits are tracked and contents are not
    // compared with the last snapshot.
    const Case cases[] = {
        {"same int", [](SettingsStore& s) { s.set_int("money", 10); }, false},
        {"same string", [](SettingsStore& s) { s.set_string("LevelName", "ToGym"); }, false},
        {"delete absent key", [](SettingsStore& s) { s.delete_key("gem"); }, false},
        {"new int", [](SettingsStore& s) { s.set_int("money", 11); }, true},
        {"string to int", [](SettingsStore& s) { s.set_int("LevelName", 0); }, true},
        {"int to string", [](SettingsStore& s) { s.set_string("money", "11"); }, true},
        {"change and change back",
         [](SettingsStore& s) {
             s.set_int("gem", 1);
             s.delete_key("gem");
         },
         true},
        {"delete key", [](SettingsStore& s) { s.delete_key("money"); }, true},
        {"delete all", [](SettingsStore& s) { s.delete_all(); }, true},
        {"delete all when empty", [](SettingsStore& s) { s.delete_all(); }, false},
    };
    for (const Case& c : cases) {
        const std::uint64_t before = store.snapshots_handed();
        c.act(store);
        store.flush();
        // The second flush shows that the first one cleared the pending change; otherwise a
        // changing case would count 2.
        store.flush();
        EXPECT_EQ(store.snapshots_handed() - before, c.changes ? 1u : 0u) << c.what;
    }
    // The next line reads the file through another store while this one is still open, so the last
    // write must have landed.
    store.wait_for_writes();
    EXPECT_TRUE(SettingsStore(file).entries().empty());
    EXPECT_TRUE(reports.empty());
}

TEST_F(SettingsStoreTest, FailureBeforeRenameLeavesOldContentsWhole) {
    {
        SettingsStore store(file, collect());
        store.set_int("money", 100);
        store.set_string("LevelName", "ToHome");
    }
    const std::string old_bytes = read_bytes(file);
    ASSERT_FALSE(old_bytes.empty());

    std::string temporary_bytes;
    AtomicWriteHooks fail_before_rename;
    // Returning false makes the write fail at the point where the temporary file is finished but
    // the real one is untouched. The bytes are read here, while the temporary file is sure to
    // exist.
    fail_before_rename.before_rename = [&](const fs::path& temporary) {
        temporary_bytes = read_bytes(temporary);
        return false;
    };
    {
        SettingsStore store(file, collect(), fail_before_rename);
        store.set_int("money", 200);
        store.set_int("gem", 5);
        store.flush();
        store.wait_for_writes();
        EXPECT_EQ(store.files_written(), 0u);
    }
    // Counted after the store is destroyed, so whatever its final flush tries must not add a
    // second report of the same failure.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find(file.string()), std::string::npos) << reports[0];
    EXPECT_NE(temporary_bytes.find("\"gem\" 5"), std::string::npos)
        << "the new contents were complete before the rename";
    EXPECT_EQ(read_bytes(file), old_bytes);

    SettingsStore reread(file, collect());
    EXPECT_EQ(reread.get_int("money"), 100);
    EXPECT_FALSE(reread.has_key("gem"));
    EXPECT_EQ(reread.get_string("LevelName"), "ToHome");
    EXPECT_EQ(reports.size(), 1u);
}

// Appends the closing checksum line to a body, which must end in a newline for that line to stand
// alone. A faulty body then passes the checksum, so the test reaches the parser's own complaint
// about a line.
std::string with_checksum(std::string body) {
    char line[32];
    const auto sum = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(body.data()), body.size());
    std::snprintf(line, sizeof line, "crc32 %08lx\n", static_cast<unsigned long>(sum));
    return body + line;
}

TEST_F(SettingsStoreTest, DamagedFilesAreReportedKeptAsideAndStartEmpty) {
    {
        SettingsStore store(file);
        store.set_int("money", 123456);
        store.set_string("LevelName", "ToHorse");
    }
    const std::string good = read_bytes(file);
    std::string flipped = good;
    // Turns 123456 into 923456: same length and still a valid number, so nothing but the checksum
    // can reveal the change.
    flipped[flipped.find("123456")] = '9';

    // Valid, but far larger than any game writes: encoding it in every frame
    // that changes a value would cost the frame.
    std::string huge_body = "quarnel-settings 1\n";
    // Stops at the first entry that passes the limit. Counting from 100000 keeps the keys unique
    // and equally wide, so size is the one fault in this file.
    for (int i = 0; huge_body.size() <= settings_file_limit; ++i)
        huge_body += "str \"key" + std::to_string(100000 + i) + "\" \"" + std::string(64, 'v') + "\"\n";

    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    // The garbage and newer-version texts carry no checksum line, yet must be reported for their
    // first line, so that is judged before the checksum. The value 2147483648 is one more than a
    // 32-bit int holds.
    const Case cases[] = {
        {"larger than the limit", with_checksum(huge_body), "larger than 1048576 bytes"},
        {"garbage", "\x89PNG\r\n\x1a\n not settings at all", "bad magic"},
        {"empty", "", "empty file"},
        {"newer version", "quarnel-settings 2\nwhatever\n", "unknown format version \"2\""},
        {"cut in the middle", good.substr(0, good.size() / 2), "truncated"},
        {"last newline lost", good.substr(0, good.size() - 1), "truncated"},
        {"value changed", flipped, "checksum mismatch"},
        {"unknown type", with_checksum("quarnel-settings 1\nflt \"x\" 1.5\n"), "line 2: expected an entry"},
        {"unquoted key", with_checksum("quarnel-settings 1\nint money 1\n"), "line 2: expected a quoted key"},
        {"bad escape", with_checksum("quarnel-settings 1\nstr \"a\\q\" \"b\"\n"), "line 2: expected a quoted key"},
        {"int out of range", with_checksum("quarnel-settings 1\nint \"a\" 2147483648\n"), "line 2: expected a 32-bit"},
        {"text after value", with_checksum("quarnel-settings 1\nint \"a\" 1 2\n"), "line 2: unexpected text"},
        {"duplicate key", with_checksum("quarnel-settings 1\nint \"a\" 1\nstr \"a\" \"x\"\n"), "line 3: duplicate key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reports.clear();
        // Clears the previous case's ".damaged" file. If it stayed, the next damaged file would
        // get a numbered name and the comparison at the end would read the old one.
        fs::remove_all(folder);
        fs::create_directory(folder);
        write_bytes(file, c.bytes);

        SettingsStore store(file, collect());
        EXPECT_TRUE(store.entries().empty());
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(reports[0].find(file.string()), std::string::npos) << reports[0];
        EXPECT_NE(reports[0].find(c.reason), std::string::npos) << reports[0];
        // The damaged file is moved as the store loads, before anything is set, so its name is
        // free for a new one.
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(read_bytes(folder / "settings.txt.damaged"), c.bytes);
    }
}

// A store just under the read limit, from another tool or an older game:
// growing it must not produce a file the next start refuses and moves aside.
TEST_F(SettingsStoreTest, GrowthPastTheReadLimitIsRefusedAndTheFileStaysReadable) {
    {
        SettingsStore store(file, collect());
        // The rest of the file takes 63 bytes: 19 for the header, 15 around the notes text, 14 for
        // the money entry and 15 for the checksum line. So 1048576 - 70 + 63 leaves 7 bytes free.
        store.set_string("notes", std::string(1048576 - 70, 'n'));
        store.set_int("money", 5);
    }
    ASSERT_TRUE(reports.empty());
    EXPECT_EQ(fs::file_size(file), 1048576u - 7) << "the fixture is 7 bytes under the limit";
    {
        SettingsStore store(file, collect());
        // Even the shortest of these entries needs 18 bytes with its newline, more than the 7
        // left, so all 22 are refused.
        for (int i = 0; i < 22; ++i) store.set_int("progress" + std::to_string(i), i);
        store.set_int("money", 123456);  // five digits more: still fits
        store.flush();
        store.wait_for_writes();
        EXPECT_EQ(store.get_int("progress0"), 0);
        EXPECT_FALSE(store.has_key("progress0")) << "a refused set stores nothing";
        ASSERT_EQ(reports.size(), 1u) << "the refusals are reported once";
        EXPECT_NE(reports[0].find("\"progress0\" not stored"), std::string::npos) << reports[0];
        EXPECT_NE(reports[0].find("larger than the 1048576"), std::string::npos) << reports[0];

        store.set_string("notes", "short");  // room again: the next growth fits and is said anew if refused
        store.set_int("progress0", 7);
        EXPECT_EQ(store.get_int("progress0"), 7);
    }
    EXPECT_LE(fs::file_size(file), 1048576u);
    SettingsStore again(file, collect());
    EXPECT_EQ(reports.size(), 1u) << "the file written reads back without a complaint";
    EXPECT_EQ(again.get_int("money"), 123456);
    EXPECT_EQ(again.get_int("progress0"), 7);
    EXPECT_EQ(again.get_string("notes"), "short");
}

TEST_F(SettingsStoreTest, EachDamagedFileGetsAFreshName) {
    for (const char* bytes : {"first", "second", "third"}) {
        write_bytes(file, bytes);
        SettingsStore store(file, collect());
        // Gives the store something to save when it is destroyed, so a good file takes the name
        // again. The next round then damages that file, as would happen over several starts.
        store.set_int("fine", 1);
    }
    EXPECT_EQ(read_bytes(folder / "settings.txt.damaged"), "first");
    EXPECT_EQ(read_bytes(folder / "settings.txt.damaged.1"), "second");
    EXPECT_EQ(read_bytes(folder / "settings.txt.damaged.2"), "third");
    EXPECT_EQ(reports.size(), 3u);
    EXPECT_EQ(SettingsStore(file).get_int("fine"), 1);
}

TEST_F(SettingsStoreTest, UnreadableFileIsReportedAndNeverWrittenOver) {
    fs::create_directory(file);  // reading a folder fails the way an unreadable file does
    SettingsStore store(file, collect());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find(file.string()), std::string::npos) << reports[0];
    store.set_int("money", 1);
    store.flush();
    // The value is accepted in memory, but after a failed read no snapshot is handed over, so
    // contents that could not be read are not replaced.
    EXPECT_EQ(store.snapshots_handed(), 0u);
    EXPECT_TRUE(fs::is_directory(file));
}

TEST_F(SettingsStoreTest, ManyFlushesEndWithTheNewestContents) {
    constexpr int frames = 2000;
    {
        SettingsStore store(file, collect());
        for (int frame = 1; frame <= frames; ++frame) {
            store.set_int("frame", frame);
            store.flush();
        }
        store.wait_for_writes();
        EXPECT_EQ(store.snapshots_handed(), std::uint64_t{frames});
        // Each flush hands over a snapshot, but a newer one may overtake those still waiting. The
        // number of files written can thus lie anywhere from 1 to 2000, and just the final
        // contents are certain.
        EXPECT_GE(store.files_written(), 1u);
        EXPECT_LE(store.files_written(), std::uint64_t{frames});
    }
    EXPECT_EQ(SettingsStore(file, collect()).get_int("frame"), frames);
    EXPECT_TRUE(reports.empty());
}

TEST_F(SettingsStoreTest, WriteFailureIsReportedOnceAndRetriedUntilItWorks) {
    SettingsStore store(file, collect());
    // Removed after the store has loaded, so loading sees an ordinary missing file and reports
    // nothing; it is the write that fails.
    fs::remove_all(folder);
    store.set_int("money", 42);
    EXPECT_NO_THROW({
        store.flush();
        store.wait_for_writes();
    });
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find(folder.string()), std::string::npos) << reports[0];
    EXPECT_EQ(store.files_written(), 0u);

    // Nothing is set in this loop, so the three extra snapshots come from the failed write still
    // being pending: 1 + 3 = 4.
    for (int frame = 0; frame < 3; ++frame) {
        store.flush();
        store.wait_for_writes();
    }
    EXPECT_EQ(store.snapshots_handed(), 4u) << "each flush after a failure tries again";
    EXPECT_EQ(reports.size(), 1u) << "the same failure is reported once";
    EXPECT_FALSE(store.store_now()) << "what the game holds is not stored";

    fs::create_directory(folder);
    EXPECT_TRUE(store.store_now());
    EXPECT_EQ(store.files_written(), 1u);
    EXPECT_EQ(SettingsStore(file).get_int("money"), 42);
    store.flush();
    // Four from the flushes above plus one for each call of `store_now`, the failed and the
    // successful; this last flush adds none.
    EXPECT_EQ(store.snapshots_handed(), 6u) << "no retry once a write worked";
}

}  // namespace
}  // namespace engine
