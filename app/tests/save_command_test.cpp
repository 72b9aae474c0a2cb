/*
 * Shows and writes save files, first by calling show_save and write_save directly, then by giving
 * whole command lines to run_cli in the same process. Written files are compared byte for byte
 * with what write_player_data makes of the same record, and printed text with fixed strings. The
 * fixture's two string streams collect output over all calls in a test, so a test clears a stream
 * before it checks the text of a later call. Each test has a fixture, and so a temporary folder,
 * of its own.
 */
#include "app/save_command.h"

#include "app/cli.h"
#include "app/tests/app_fixtures.h"
#include "app/usage_error.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "engine/tests/temp_folder.h"
#include "game/progress/player_data_file.h"

namespace {

namespace fs = std::filesystem;
using quarnel::show_save;
using quarnel::write_save;

// temp has to come first: folder refers to its path and file is built from folder, and members are
// initialised in order of declaration.
struct SaveCommand : ::testing::Test {
    TempFolder temp;
    const fs::path& folder = temp.path();
    fs::path file = folder / "playerInfo.dat";
    std::ostringstream out, err;

    // The program's exit code for `quarnel ARGS...`, its output in out and err.
    int quarnel(std::vector<std::string> args) {
        // argv holds pointers into the strings of args, which is a copy owned by this call and is
        // not changed while they are in use.
        std::vector<const char*> argv{"quarnel"};
        for (const auto& a : args) argv.push_back(a.c_str());
        // Before `::` only namespaces, types and templates are looked up, so `quarnel::` means the
        // namespace although this method has the same name. The callback passed last returns
        // nullopt for every argument, so it brings no value from outside into the run.
        return quarnel::run_cli(static_cast<int>(argv.size()), argv.data(), out, err,
                                [](const char*) { return std::optional<std::string>(); });
    }

    // A file that cannot be opened comes back as an empty vector, not as an error.
    static std::vector<std::uint8_t> bytes_of(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

// The second fixture has no level name, which is shown as a bare `absent`, while a real name is
// printed in quotes.
TEST_F(SaveCommand, ShowPrintsTheFixtures) {
    EXPECT_EQ(show_save(savefiles / "city.dat", out, err), 0);
    EXPECT_EQ(out.str(), "x: 12\ny: 5\nz: 7\nr: 90.5\nl: \"City\"\n");
    out.str("");
    EXPECT_EQ(show_save(savefiles / "nolevel.dat", out, err), 0);
    EXPECT_EQ(out.str(), "x: 1.5\ny: -2.25\nz: 3.125\nr: -45\nl: absent\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(SaveCommand, ShowOfABadFileExitsOneWithTheReadersError) {
    const auto city = bytes_of(savefiles / "city.dat");
    // Only the first 100 bytes are copied, so the 4-byte member count at byte 97 has just 100 - 97
    // = 3 bytes left, as the message says. The fixture must be at least 100 bytes long. The
    // unnamed stream closes at the end of this statement, so the file is complete before it is
    // read.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(city.data()), 100);
    EXPECT_EQ(show_save(file, out, err), 1);
    EXPECT_EQ(err.str(),
              file.string() + ": byte 97: file too short for the member count (needs 4 bytes, 3 bytes left)\n");
    EXPECT_EQ(out.str(), "");

    err.str("");
    EXPECT_EQ(show_save(folder / "none.dat", out, err), 1);
    EXPECT_EQ(err.str(), (folder / "none.dat").string() + ": no such file\n");
}

TEST_F(SaveCommand, WriteMakesWhatTheGameWritesAndShowReadsItBack) {
    // The third record holds the awkward values: 0.1f must not print with the extra digits of its
    // binary value, negative zero keeps its sign, and the quotes in the name come out escaped.
    const PlayerData records[] = {{12, 5, 7, 90.5f, "City"},
                                  {1.5f, -2.25f, 3.125f, -45, std::nullopt},
                                  {0.1f, -0.0f, 1e-7f, 359.99f, "a \"quoted\" name"}};
    const char* shown[] = {"x: 12\ny: 5\nz: 7\nr: 90.5\nl: \"City\"\n",
                           "x: 1.5\ny: -2.25\nz: 3.125\nr: -45\nl: absent\n",
                           "x: 0.1\ny: -0\nz: 1e-07\nr: 359.99\nl: \"a \\\"quoted\\\" name\"\n"};
    for (std::size_t i = 0; i < std::size(records); ++i) {
        // Each round replaces the file of the round before; if a write fails, the ASSERT stops the
        // test before it compares stale bytes.
        ASSERT_EQ(write_save(file, records[i], err), 0) << err.str();
        EXPECT_EQ(bytes_of(file), write_player_data(records[i], default_library_name));
        out.str("");
        EXPECT_EQ(show_save(file, out, err), 0);
        EXPECT_EQ(out.str(), shown[i]);
    }
}

TEST_F(SaveCommand, WriteRefusesWhatItCannotWriteAndKeepsTheOldFile) {
    ASSERT_EQ(write_save(file, {1, 2, 3, 4, "Home"}, err), 0);
    const auto before = bytes_of(file);
    // The byte 0xff cannot occur anywhere in UTF-8, so the name is refused at its first byte.
    EXPECT_EQ(write_save(file, {1, 2, 3, 4, "\xff"}, err), 1);
    EXPECT_EQ(err.str(), file.string() + ": cannot write the level name: not valid UTF-8 at byte 0\n");
    EXPECT_EQ(bytes_of(file), before);

    err.str("");
    // The parent folder `no` does not exist, and the write fails instead of creating it.
    const fs::path nowhere = folder / "no" / "such.dat";
    EXPECT_EQ(write_save(nowhere, {1, 2, 3, 4, "Home"}, err), 1);
    EXPECT_EQ(err.str(), "cannot create a temporary file beside " + nowhere.string() + ": No such file or directory\n");
}

TEST_F(SaveCommand, TheProgramsSubcommands) {
    EXPECT_EQ(quarnel({"save", "show", (savefiles / "nolevel.dat").string()}), quarnel::exit_ok);
    EXPECT_EQ(out.str(), "x: 1.5\ny: -2.25\nz: 3.125\nr: -45\nl: absent\n");

    const std::vector<std::string> write = {"save", "write", file.string(), "--x", "12",  "--y",
                                            "5",    "--z",   "7",           "--r", "90.5"};
    // Adds options to a copy, so `write` itself stays without --level and can be run as it is
    // below.
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> args = write;
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };
    EXPECT_EQ(quarnel(with({"--level", "City"})), quarnel::exit_ok);
    EXPECT_EQ(bytes_of(file), write_player_data({12, 5, 7, 90.5f, "City"}, default_library_name));
    // Leaving out --level writes a record without a level name, and the City saved just before is
    // not carried over.
    EXPECT_EQ(quarnel(write), quarnel::exit_ok);
    EXPECT_EQ(bytes_of(file), write_player_data({12, 5, 7, 90.5f, std::nullopt}, default_library_name));

    std::ofstream(file, std::ios::binary) << "not a save";
    err.str("");
    EXPECT_EQ(quarnel({"save", "show", file.string()}), quarnel::exit_failed);
    EXPECT_NE(err.str().find(file.string() + ": byte 0"), std::string::npos) << err.str();

    EXPECT_EQ(quarnel({"save", "write", file.string(), "--x", "one", "--y", "5", "--z", "7", "--r", "0"}),
              quarnel::exit_usage);
    EXPECT_EQ(quarnel({"save", "write", file.string(), "--x", "1"}), quarnel::exit_usage);
    // 1e39 is an ordinary number in text but lies beyond the largest float, about 3.4e38, so it is
    // refused together with the infinities and nan.
    for (const char* not_finite : {"nan", "inf", "-inf", "1e39"}) {
        SCOPED_TRACE(not_finite);
        // The file left by the steps or the round before is removed, so that its absence at the
        // end shows that the refused command wrote nothing.
        fs::remove(file);
        err.str("");
        EXPECT_EQ(quarnel({"save", "write", file.string(), "--x", "1", "--y", not_finite, "--z", "7", "--r", "0"}),
                  quarnel::exit_usage);
        EXPECT_NE(err.str().find("--y: must be a finite number"), std::string::npos) << err.str();
        EXPECT_FALSE(fs::exists(file));
    }
    EXPECT_EQ(quarnel({"save"}), quarnel::exit_usage);
}

}  // namespace
