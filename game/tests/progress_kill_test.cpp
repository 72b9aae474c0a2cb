// Progress survives a kill at any moment. A child process plays frames in
// which money rises by one, Save's per-frame pass writes the settings store
// and flushes it, and SaveSystem writes the save file; it is killed with
// SIGKILL at random moments, over and over, each new child going on from what
// the last one left. After every kill both files must read back whole, as a
// state the child wrote and never one older than a state already seen.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/core/settings_store.h"
#include "engine/core/world.h"
#include "engine/tests/temp_folder.h"
#include "game/progress/player_data_file.h"
#include "game/progress/save_system.h"
#include "game/tests/progress_hud.h"

namespace fs = std::filesystem;

namespace {

constexpr int kills_wanted = 200;
constexpr auto time_allowed = std::chrono::seconds(60);
constexpr int longest_life_us = 20000;
// A child the parent failed to kill ends itself.
constexpr auto child_lifetime = std::chrono::seconds(30);

// Every frame: money + 1 and gem = money + 1 in the store, and the save goes
// from x = n to n + 1, with y = x + 1 and level "L<x>". Each file goes on
// from what it holds: the store is flushed in the background, so after a
// kill it may lag behind the save. Never returns.
[[noreturn]] void play_until_killed(const fs::path& data_dir) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        engine::World world({QUARNEL_TEST_DATA, data_dir, 1});
        ProgressHud hud(world);
        Save& save = hud.make_save();
        SaveSystem& system = world.create_object("SaveSystem").add_component<SaveSystem>();
        const std::optional<PlayerData> last_save = load_player_data_file(system.file());
        float saves = last_save ? last_save->x : 0;
        const auto end = std::chrono::steady_clock::now() + child_lifetime;
        while (std::chrono::steady_clock::now() < end) {
            save.money += 1;
            save.gem = save.money + 1;
            saves += 1;
            system.pos = {saves, saves + 1, 0};
            system.level = "L" + std::to_string(static_cast<int>(saves));
            world.step(0.02f);
            system.Save();
        }
    } catch (...) {
        ::_exit(3);
    }
    ::_exit(2);
}

struct Seen {
    std::int32_t money = 0;  // newest money the settings file held
    float save_x = 0;        // newest x the save file held
};

// Checks both files after a kill and moves `seen` on to what they hold.
void expect_whole_states(const fs::path& data_dir, Seen& seen) {
    const fs::path settings_file = data_dir / engine::settings_file_name;
    if (fs::exists(settings_file)) {
        std::vector<std::string> reports;
        engine::SettingsStore store(settings_file, [&](const std::string& r) { reports.push_back(r); });
        EXPECT_TRUE(reports.empty()) << reports.front();
        const std::int32_t money = store.get_int("money");
        EXPECT_GT(money, 0) << "a written store is never empty";
        EXPECT_EQ(store.get_int("gem"), money + 1) << "money and gem come from the same frame";
        EXPECT_GE(money, seen.money) << "never an older state than one already seen";
        seen.money = money;
    } else {
        EXPECT_EQ(seen.money, 0) << "the settings file went missing";
    }

    try {
        if (const std::optional<PlayerData> data = load_player_data_file(data_dir / "playerInfo.dat")) {
            EXPECT_EQ(data->y, data->x + 1);
            EXPECT_EQ(data->l, "L" + std::to_string(static_cast<int>(data->x)));
            EXPECT_GE(data->x, seen.save_x) << "never an older save than one already seen";
            seen.save_x = data->x;
        } else {
            EXPECT_EQ(seen.save_x, 0) << "the save file went missing";
        }
    } catch (const SaveFileError& e) {
        ADD_FAILURE() << "torn save file: " << e.what();
    }
}

}  // namespace

TEST(ProgressKill, BothFilesReadBackWholeAfterEveryKill) {
    TempFolder folder;
    const fs::path data_dir = folder.path() / "data";
    fs::create_directories(data_dir);
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> life_us(0, longest_life_us);

    Seen seen;
    int kills = 0, kills_mid_write = 0;
    const auto end = std::chrono::steady_clock::now() + time_allowed;
    while (kills < kills_wanted && std::chrono::steady_clock::now() < end && !HasFailure()) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0) << "fork failed";
        if (child == 0) play_until_killed(data_dir);
        std::this_thread::sleep_for(std::chrono::microseconds(life_us(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself: " << status;
        ++kills;
        bool mid_write = false;
        for (const auto& entry : fs::directory_iterator(data_dir))
            if (entry.path().filename().string().find(".tmp.") != std::string::npos) {
                mid_write = true;
                fs::remove(entry.path());  // as the next game's lock would
            }
        kills_mid_write += mid_write;
        expect_whole_states(data_dir, seen);
    }
    std::printf("%d kills, %d left a temporary file behind; money reached %d, the save %g\n", kills, kills_mid_write,
                seen.money, seen.save_x);
    EXPECT_GE(kills, kills_wanted / 4) << "too few kills in the time allowed";
    EXPECT_GT(seen.money, 0) << "no child got as far as a write";
    EXPECT_GT(seen.save_x, 0) << "no child got as far as a save";
}
