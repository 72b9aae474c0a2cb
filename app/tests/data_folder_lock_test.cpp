// One game at a time on a data folder: a second one is refused at start with
// the folder and the holder named, unless it plays read-only; the commands
// that only show read without the lock.
#include "app/data_folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <sstream>

#include "app/cli.h"
#include "app/settings_command.h"
#include "app/tests/run_quarnel.h"
#include "app/usage_error.h"
#include "engine/core/settings_store.h"
#include "engine/core/world.h"

namespace fs = std::filesystem;

namespace {

struct LockedCli {
    int exit_code = -1;
    std::string out, err;
};

// A data folder holding progress, and the program run in this process, so
// that a lock this test holds is another holder's to it.
struct LockedFolder : ::testing::Test {
    TempFolder folder;
    fs::path data = folder.path() / "data";

    LockedFolder() {
        fs::create_directories(data);
        engine::SettingsStore(data / engine::settings_file_name).set_int("money", 125000);
    }

    LockedCli run(std::vector<std::string> args) const {
        std::vector<const char*> argv = {"quarnel"};
        for (const auto& a : args) argv.push_back(a.c_str());
        std::ostringstream out, err;
        const std::map<std::string, std::string> env = {{"QUARNEL_DATA_DIR", data.string()}};
        LockedCli cli;
        cli.exit_code = quarnel::run_cli(static_cast<int>(argv.size()), argv.data(), out, err,
                                         [env](const char* name) -> std::optional<std::string> {
                                             auto it = env.find(name);
                                             if (it == env.end()) return std::nullopt;
                                             return it->second;
                                         });
        cli.out = out.str();
        cli.err = err.str();
        return cli;
    }

    std::string settings() const { return folder.read("data/" + std::string(engine::settings_file_name)); }
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> out;
        for (const auto& entry : fs::directory_iterator(data))
            out[entry.path().filename()] = folder.read("data/" + entry.path().filename().string());
        return out;
    }
    std::string in_use() const {
        return "quarnel: the data folder " + data.string() + " is in use by another game (process " +
               std::to_string(::getpid()) + "); close that one first, or play with --read-only, which writes nothing\n";
    }
};

}  // namespace

TEST_F(LockedFolder, ASecondGameIsRefusedAtStartNamingTheFolderAndTheHolder) {
    const quarnel::DataFolderLock holder(data);
    const std::string before = settings();
    std::vector<std::vector<std::string>> games = {{"play", "--frames", "3"}, {}};
#ifdef QUARNEL_WINDOW
    games.push_back({"window"});  // refused before any window opens, so no display is needed
#endif
    for (const auto& args : games) {
        SCOPED_TRACE(args.empty() ? "quarnel alone" : args[0]);
        const LockedCli game = run(args);
        EXPECT_EQ(game.exit_code, quarnel::exit_failed);
        EXPECT_EQ(game.err, in_use());
    }
    const LockedCli reset = run({"settings", "reset"});
    EXPECT_EQ(reset.exit_code, quarnel::exit_failed);
    EXPECT_EQ(reset.err, in_use());
    EXPECT_EQ(settings(), before);

    // Looking needs no lock.
    for (const std::vector<std::string>& show : {std::vector<std::string>{"settings", "show"}, {"services", "show"}}) {
        const LockedCli shown = run(show);
        EXPECT_EQ(shown.exit_code, quarnel::exit_ok) << shown.err;
    }
    EXPECT_NE(run({"settings", "show"}).out.find("money = 125000"), std::string::npos);
}

// Read-only, the bundled demo plays from the menu to the city and back and
// leaves the folder byte for byte as it was.
TEST_F(LockedFolder, ReadOnlyPlaysBesideTheHolderAndWritesNothing) {
    const quarnel::DataFolderLock holder(data);
    const std::map<std::string, std::string> before = files();
    const LockedCli demo = run({"play", "--read-only"});
    EXPECT_EQ(demo.exit_code, quarnel::exit_ok) << demo.err;
    EXPECT_NE(demo.out.find("--- end of play"), std::string::npos);
    EXPECT_NE(demo.out.find("finished missions: 1 "), std::string::npos) << "the demo earned progress";
    EXPECT_EQ(files(), before);
}

TEST_F(LockedFolder, TheLockGoesWithItsHolderAndClearsWhatACrashLeft) {
    folder.write("data/settings.store.tmp.Ab3xYz", "a write a crash cut short");
    folder.write("data/game_services.json.tmp.k2Lm9Q", "another");
    folder.write("data/notes.tmp.txt", "not a temporary file of the game");
    folder.write("data/holiday.tmp.Ab3xYz", "a user's own file of that shape");
    folder.write("data/settings.store.tmp.Ab3xYzW", "not of mkostemp's shape");
    {
        const quarnel::DataFolderLock first(data);
        EXPECT_FALSE(fs::exists(data / "settings.store.tmp.Ab3xYz"));
        EXPECT_FALSE(fs::exists(data / "game_services.json.tmp.k2Lm9Q"));
        EXPECT_TRUE(fs::exists(data / "notes.tmp.txt"));
        EXPECT_TRUE(fs::exists(data / "holiday.tmp.Ab3xYz"));
        EXPECT_TRUE(fs::exists(data / "settings.store.tmp.Ab3xYzW"));
        EXPECT_THROW(quarnel::DataFolderLock second(data), quarnel::FolderInUse);
    }
    const quarnel::DataFolderLock again(data);
    const quarnel::DataFolderLock elsewhere(folder.path() / "new" / "data");  // made when missing
    EXPECT_TRUE(fs::is_directory(folder.path() / "new" / "data"));
}

// A write that fails (here: no file may grow, as on a full or read-only
// disk) removes nothing, and reset says so instead of a count it never removed.
TEST_F(LockedFolder, AResetThatCannotWriteReportsThatNothingWasRemoved) {
    for (const char* key : {"gem", "ind1", "mis1"})
        engine::SettingsStore(data / engine::settings_file_name).set_int(key, 1);
    const std::string before = settings();
    int pipe_ends[2];
    ASSERT_EQ(::pipe(pipe_ends), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {  // no file may grow by a byte in here; the report comes back through the pipe
        const rlimit no_growth{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &no_growth);
        ::signal(SIGXFSZ, SIG_IGN);
        std::ostringstream out, err;
        const int code = quarnel::reset_settings(data, out, err);
        const std::string report = std::to_string(code) + "\n" + out.str() + "--\n" + err.str();
        [[maybe_unused]] const ssize_t sent = ::write(pipe_ends[1], report.data(), report.size());
        std::_Exit(0);
    }
    ::close(pipe_ends[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;) report.append(buffer, got);
    ::close(pipe_ends[0]);
    ::waitpid(child, nullptr, 0);
    const std::string file = (data / engine::settings_file_name).string();
    EXPECT_EQ(report,
              "1\n--\n"  // exit 1, nothing on the standard output
              "quarnel settings: cannot write the new contents of " +
                  file +
                  ": File too large\n"
                  "quarnel settings: reset failed: " +
                  file + " still holds its 4 entries\n");
    EXPECT_EQ(settings(), before);
}
