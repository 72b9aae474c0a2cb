// A session played in the real window by xdotool's keys and mouse and
// recorded: the call panel opened, a walk into the motorbike shop, a buy with
// too little money, a screenshot. The recording replays headless to the hash
// the window printed, twice, and a failing expectation added by hand names
// its line.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <thread>

#include "app/window/tests/screenshot_png.h"
#include "app/window/tests/window_run.h"
#include "engine/core/safe_file.h"

extern char** environ;

namespace fs = std::filesystem;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr int width = 640, height = 360;
const fs::path content = fs::path(QUARNEL_TEST_DATA) / "record";

// Where the shop lays out its buttons on a screen of the window's size.
struct Layout {
    Rect call, buy, notice;

    Layout() {
        window_test::HeadlessLayout shop(content, "Shop", width, height);
        call = shop.rect("Canvas/CallButton");
        buy = shop.rect("Canvas/BuyButton");
        notice = shop.rect("Canvas/LowBalance");
    }
};

// xdotool's mouse works in window points from the top-left corner.
std::string window_point(Vec2 screen_point) {
    return std::to_string(static_cast<int>(screen_point.x)) + " " +
           std::to_string(static_cast<int>(height - screen_point.y));
}

void xdotool(const std::string& arguments) { ASSERT_EQ(std::system(("xdotool " + arguments).c_str()), 0) << arguments; }

// The id of the game's window once it is shown.
std::string window_id() {
    FILE* found = popen("timeout 30 xdotool search --sync --onlyvisible --name '^Quarnel$'", "r");
    if (!found) return {};
    char line[64] = {};
    const bool read = std::fgets(line, sizeof line, found) != nullptr;
    pclose(found);
    std::string id = read ? line : "";
    while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
    return id;
}

std::string read_text(const fs::path& file) { return engine::read_file(file).bytes; }

// Every file of a folder with its bytes.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = read_text(entry.path());
    return files;
}

// `quarnel window`, run in the background with its output in files.
class WindowProcess {
public:
    explicit WindowProcess(std::vector<std::string> args, const fs::path& out, const fs::path& err) {
        args.insert(args.begin(), {"env", "-u", "QUARNEL_CONTENT_DIR", "-u", "QUARNEL_DATA_DIR", QUARNEL_BINARY});
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        spawned_ = posix_spawnp(&pid_, "env", &files, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&files);
    }
    ~WindowProcess() {
        if (spawned_ && !exit_code_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool spawned() const { return spawned_; }

    // SDL turns the signal into a quit, as if the player closed the window.
    int close() {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return *exit_code_;
    }

private:
    pid_t pid_ = 0;
    bool spawned_ = false;
    std::optional<int> exit_code_;
};

std::string last_hash(const std::string& transcript) {
    const auto at = transcript.rfind("world hash ");
    return at == std::string::npos ? "" : transcript.substr(at + 11, 16);
}

void pause_for(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace

struct RecordPlay : ::testing::Test {
    fs::path shots;
    TempFolder data;

    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; the test command runs this under Xvfb";
        if (std::system("command -v xdotool >/dev/null") != 0)
            GTEST_SKIP() << "no xdotool (scripts/bootstrap installs it)";
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        shots = fs::path(WINDOW_SHOTS_DIR) / test->name();
        fs::remove_all(shots);
        fs::create_directories(shots);
        std::cout << "screenshots and the recording of this run: " << shots.string() << std::endl;
    }

    // Plays the scene in the window, recorded to `recording`, while `hands`
    // plays it by xdotool (given the start of a mousemove over the window);
    // the window's transcript.
    std::string play_recorded(const fs::path& content, const std::string& scene, const fs::path& recording,
                              const std::function<void(const std::string& over)>& hands) {
        WindowProcess window({"window", "--content", content.string(), "--scene", scene, "--data-dir",
                              data.path().string(), "--record", recording.string(), "--screenshots", shots.string(),
                              "--width", std::to_string(width), "--height", std::to_string(height)},
                             shots / "window.out", shots / "window.err");
        EXPECT_TRUE(window.spawned());
        const std::string id = window_id();
        EXPECT_FALSE(id.empty()) << "no window showed: " << read_text(shots / "window.err");
        if (id.empty()) return {};
        pause_for(1);
        hands("mousemove --window " + id + " ");
        EXPECT_EQ(window.close(), 0) << read_text(shots / "window.err");
        const std::string played = read_text(shots / "window.out");
        EXPECT_EQ(last_hash(played).size(), 16u) << played;
        std::cout << played;
        return played;
    }
};

TEST_F(RecordPlay, APlayersSessionReplaysHeadlessToTheWindowsHashTwice) {
    const Layout layout;
    const fs::path recording = shots / "session.script";
    const std::string played = play_recorded(content, "Shop", recording, [&](const std::string& over) {
        xdotool(over + window_point(layout.call.center()) + " click 1");  // the call panel opens
        pause_for(0.5);
        xdotool("keydown w sleep 2.3 keyup w");  // into the shop's trigger
        pause_for(0.5);
        xdotool(over + window_point(layout.buy.center()) + " click 1");  // 5000 wanted, 0 held
        pause_for(0.3);
        xdotool("key F9");
        pause_for(0.4);
    });
    ASSERT_FALSE(HasFailure());

    // What the player saw: the notice over the world.
    const window_test::Png shot(shots / "screenshot1.png");
    window_test::expect_whole_picture(shot, width, height);
    EXPECT_GE(shot.colours_in(layout.notice).size(), 2u) << "the notice and its text";

    // The player's own account of it, appended as a scenario would.
    const fs::path scenario = shots / "scenario.script";
    fs::copy_file(recording, scenario);
    std::ofstream(scenario, std::ios::app) << "expect Caller mask ind true\n"
                                              "expect active Canvas/LowBalance\n"
                                              "expect Progress Save money 0\n"
                                              "expect Progress Save ind1 0\n";
    const auto player_data = snapshot(data.path());
    for (int replay = 0; replay < 2; ++replay) {
        TempFolder work;
        const ProgramRun run =
            run_quarnel({"play", "--content", content.string(), "--script", scenario.string()}, work.path());
        EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
        EXPECT_NE(run.out.find("expectations 4, failures 0"), std::string::npos) << run.out;
        EXPECT_EQ(last_hash(run.out), last_hash(played)) << "replay " << replay << "\n" << run.out;
    }
    EXPECT_EQ(snapshot(data.path()), player_data) << "the replays played on fresh folders of their own";

    // "I pressed Buy and got no motorbike": the regression names its line.
    std::ofstream(scenario, std::ios::app) << "expect Progress Save ind1 1\n";
    TempFolder work;
    const ProgramRun failing =
        run_quarnel({"play", "--content", content.string(), "--script", scenario.string()}, work.path());
    EXPECT_EQ(failing.exit_code, 1);
    EXPECT_NE(failing.out.find(": expect Progress Save ind1 1: found 0\n"), std::string::npos) << failing.out;
}

// The bundled menu swiped by the mouse: what the window draws leaves the
// world as the headless replay has it.
TEST_F(RecordPlay, TheMenuSwipedInTheWindowReplaysToTheSameHash) {
    const fs::path recording = shots / "menu.script";
    const std::string played = play_recorded(QUARNEL_CONTENT, "ToMenu", recording, [&](const std::string& over) {
        xdotool(over + "500 200 mousedown 1 sleep 0.05 " + over + "350 200 sleep 0.05 " + over +
                "150 200 sleep 0.05 mouseup 1");
        pause_for(1);
    });
    ASSERT_FALSE(HasFailure());
    TempFolder work;
    const ProgramRun run = run_quarnel({"play", "--script", recording.string()}, work.path());
    EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
    EXPECT_EQ(last_hash(run.out), last_hash(played)) << run.out;
}
