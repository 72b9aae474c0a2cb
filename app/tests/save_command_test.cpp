#include "app/save_command.h"

#include <CLI/CLI.hpp>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "game/progress/player_data_file.h"

namespace {

namespace fs = std::filesystem;

// The save-file fixtures live with the game's tests.
const fs::path savefiles = (fs::path(QUARNEL_TEST_DATA) / "../../../game/tests/data/savefiles").lexically_normal();

struct SaveCommand : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("quarnel-save-command-" + std::to_string(::getpid()));
    fs::path file = folder / "playerInfo.dat";
    std::ostringstream out, err;

    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }

    // The program's exit code for these arguments.
    static int run(std::vector<std::string> args) {
        CLI::App app;
        add_save_command(app);
        std::vector<const char*> argv{"quarnel"};
        for (const auto& a : args) argv.push_back(a.c_str());
        try {
            app.parse(static_cast<int>(argv.size()), argv.data());
        } catch (const CLI::ParseError& e) {
            return app.exit(e);
        }
        return 0;
    }

    static std::vector<std::uint8_t> bytes_of(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(SaveCommand, ShowPrintsTheFixtures) {
    EXPECT_EQ(save_show(savefiles / "city.dat", out, err), 0);
    EXPECT_EQ(out.str(), "x: 12\ny: 5\nz: 7\nr: 90.5\nl: \"City\"\n");
    out.str("");
    EXPECT_EQ(save_show(savefiles / "nolevel.dat", out, err), 0);
    EXPECT_EQ(out.str(), "x: 1.5\ny: -2.25\nz: 3.125\nr: -45\nl: absent\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(SaveCommand, ShowOfABadFileExitsOneWithTheReadersError) {
    const auto city = bytes_of(savefiles / "city.dat");
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(city.data()), 100);
    EXPECT_EQ(save_show(file, out, err), 1);
    EXPECT_EQ(err.str(), file.string() + ": byte 97: file too short for the member count (needs 4 bytes, 3 bytes left)\n");
    EXPECT_EQ(out.str(), "");

    err.str("");
    EXPECT_EQ(save_show(folder / "none.dat", out, err), 1);
    EXPECT_EQ(err.str(), (folder / "none.dat").string() + ": no such file\n");
    EXPECT_EQ(run({"save", "show", file.string()}), 1);
}

TEST_F(SaveCommand, WriteMakesWhatTheGameWrites) {
    ASSERT_EQ(run({"save", "write", file.string(), "--x", "12", "--y", "5", "--z", "7", "--r", "90.5",
                   "--level", "City"}),
              0);
    EXPECT_EQ(bytes_of(file), write_player_data({12, 5, 7, 90.5f, "City"}, default_library_name));

    ASSERT_EQ(run({"save", "write", file.string(), "--x", "1.5", "--y", "-2.25", "--z", "3.125", "--r", "-45"}), 0);
    EXPECT_EQ(bytes_of(file), write_player_data({1.5f, -2.25f, 3.125f, -45, std::nullopt}, default_library_name));
}

TEST_F(SaveCommand, WriteRefusesWhatItCannotWriteAndKeepsTheOldFile) {
    ASSERT_EQ(run({"save", "write", file.string(), "--x", "1", "--y", "2", "--z", "3", "--r", "4"}), 0);
    const auto before = bytes_of(file);
    EXPECT_EQ(save_write(file, {1, 2, 3, 4, "\xff"}, err), 1);
    EXPECT_EQ(err.str(), file.string() + ": cannot write the level name: not valid UTF-8 at byte 0\n");
    EXPECT_EQ(bytes_of(file), before);

    EXPECT_EQ(run({"save", "write", (folder / "no" / "such.dat").string(), "--x", "1", "--y", "2", "--z", "3",
                   "--r", "4"}),
              1);
    EXPECT_NE(run({"save", "write", file.string(), "--x", "one", "--y", "2", "--z", "3", "--r", "4"}), 0);
    EXPECT_NE(run({"save", "write", file.string(), "--x", "1"}), 0);
    EXPECT_EQ(bytes_of(file), before);
}

}  // namespace
