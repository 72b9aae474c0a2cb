// The data folder's files as a hostile or unlucky user leaves them: a FIFO,
// a device or a link in place of a file, two writers at once, a crash.
#include "engine/core/safe_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "engine/core/settings_store.h"
#include "engine/core/world.h"
#include "engine/sdk/game_services.h"
#include "engine/tests/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Runs `body` in a child process that an alarm ends after a few seconds, so
// a read that blocks fails the test instead of hanging it.
void expect_finishes(const std::function<void()>& body) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::alarm(5);
        body();
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "it blocked and was ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "an expectation failed in the child (see above)";
}

std::size_t files_in(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(SafeFile, AnythingButARegularFileIsRefusedWithoutBlocking) {
    TempFolder folder;
    const fs::path fifo = folder.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(folder.path() / "folder");
    const fs::path target = folder.write("target", "text");
    fs::create_symlink(target, folder.path() / "link");
    struct Case {
        fs::path file;
        const char* error;
    };
    const Case cases[] = {
        {fifo, ": a FIFO, not a regular file"},
        {"/dev/null", ": a device, not a regular file"},
        {folder.path() / "folder", ": a folder, not a regular file"},
        {folder.path() / "link", ": a symbolic link, not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        expect_finishes([&] {
            const FileContents contents = read_file(c.file);
            EXPECT_FALSE(contents.missing);
            EXPECT_EQ(contents.error, "cannot " + std::string(c.file == folder.path() / "link" ? "open " : "read ") +
                                          c.file.string() + c.error);
        });
    }
    EXPECT_EQ(read_file(target).bytes, "text");
    EXPECT_EQ(read_file(target, 3).too_large, true);
}

// The settings store and the game-services record report the swapped file,
// start empty and never write over it.
TEST(SafeFile, ADataFileSwappedForAFifoIsReportedAndLeftAlone) {
    TempFolder data;
    for (const char* name : {settings_file_name, "game_services.json"})
        ASSERT_EQ(::mkfifo((data.path() / name).c_str(), 0600), 0);
    expect_finishes([&] {
        World world({{}, data.path(), 1});
        world.settings().set_int("money", 5);
        world.settings().flush();
        world.settings().wait_for_writes();
        world.service<GameServices>();
        for (const char* name : {settings_file_name, "game_services.json"}) {
            const std::string file = (data.path() / name).string();
            EXPECT_TRUE(world.log().contains("cannot read " + file + ": a FIFO, not a regular file")) << name;
            struct stat status {};
            ASSERT_EQ(::lstat(file.c_str(), &status), 0);
            EXPECT_TRUE(S_ISFIFO(status.st_mode)) << name;
        }
    });
}

// Two writers of one file (two processes on one data folder, say) each use
// a temporary name of their own, so every write lands whole.
TEST(SafeFile, TwoWritersOfOneFileNeverShareATemporaryFile) {
    TempFolder folder;
    const fs::path file = folder.path() / "settings.store";
    const std::string contents[] = {std::string(50000, 'a'), std::string(70000, 'b')};
    std::vector<std::string> failures[2];
    auto writer = [&](int which) {
        for (int i = 0; i < 200; ++i)
            if (auto error = write_file_atomically(file, contents[which])) failures[which].push_back(*error);
    };
    std::thread first(writer, 0), second(writer, 1);
    first.join();
    second.join();
    EXPECT_TRUE(failures[0].empty()) << failures[0].front();
    EXPECT_TRUE(failures[1].empty()) << failures[1].front();
    const std::string last = read_file(file).bytes;
    EXPECT_TRUE(last == contents[0] || last == contents[1]) << last.size() << " bytes";
    EXPECT_EQ(files_in(folder.path()), 1u);

    std::vector<fs::path> temporaries;
    AtomicWriteHooks hooks;
    hooks.before_rename = [&](const fs::path& temporary) {
        temporaries.push_back(temporary);
        return true;
    };
    for (int i = 0; i < 2; ++i) ASSERT_FALSE(write_file_atomically(file, "x", hooks));
    ASSERT_EQ(temporaries.size(), 2u);
    EXPECT_NE(temporaries[0], temporaries[1]);
    EXPECT_EQ(temporaries[0].string().rfind(file.string() + ".tmp.", 0), 0u) << temporaries[0];
}

TEST(SafeFile, ANewFileIsNeverWrittenThroughAnExistingNameOrLink) {
    TempFolder folder;
    const fs::path outside = folder.path() / "outside.png";
    fs::create_symlink(outside, folder.path() / "dangling.png");
    folder.write("taken.png", "old");
    EXPECT_TRUE(write_new_file(folder.path() / "dangling.png", "new").name_taken);
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_TRUE(write_new_file(folder.path() / "taken.png", "new").name_taken);
    EXPECT_EQ(folder.read("taken.png"), "old");
    const NewFile fresh = write_new_file(folder.path() / "fresh.png", "new");
    EXPECT_FALSE(fresh.name_taken);
    EXPECT_EQ(fresh.error, "");
    EXPECT_EQ(folder.read("fresh.png"), "new");
    EXPECT_NE(write_new_file(folder.path() / "no" / "such.png", "new").error, "");
}

// A new folder or a file moved aside is only durable once the folder that
// names it is synced.
TEST(SafeFile, FoldersMadeAndFilesMovedAsideAreSyncedInTheFolderThatNamesThem) {
    TempFolder folder;
    std::vector<fs::path> synced;
    const FolderSynced note = [&](const fs::path& f) { synced.push_back(f); };

    const fs::path data = folder.path() / "share" / "quarnel";
    EXPECT_FALSE(create_folders(data, note));
    EXPECT_TRUE(fs::is_directory(data));
    EXPECT_EQ(synced, (std::vector<fs::path>{folder.path(), folder.path() / "share"}));

    synced.clear();
    EXPECT_FALSE(create_folders(data, note));  // nothing to make
    EXPECT_TRUE(synced.empty());

    const fs::path file = folder.write("share/quarnel/settings.store", "damaged");
    const MovedAside moved = move_aside(file, ".damaged", note);
    EXPECT_EQ(moved.to, data / "settings.store.damaged");
    EXPECT_EQ(synced, std::vector<fs::path>{data});

    const fs::path blocked = folder.write("plain", "a file where a folder should be");
    EXPECT_TRUE(create_folders(blocked / "inside", note));
}

}  // namespace
}  // namespace engine
