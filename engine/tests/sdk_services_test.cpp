/*
 * Tests sign-in, achievements and leaderboard scores of the game services, and the file that keeps
 * them between runs. A small component asks the service and notes each answer with the frame it
 * came in; answers arrive one step after the question. Each test has its own data folder, and
 * worlds made one after another on it stand for restarts of the game. Several checks read the
 * record file directly, to see what was really stored.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/safe_file.h"
#include "engine/core/world.h"
#include "engine/sdk/game_services.h"
#include "engine/sdk/game_services_settings.h"
#include "engine/tests/temp_folder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Signs in before its first frame and writes down every answer with its frame.
struct Player : Behaviour {
    std::vector<std::string> answers;
    // The frame is read when the answer arrives, not when the question was asked, so "2 sign-in
    // ok" means that the answer came in frame 2.
    void note(const std::string& what, bool ok) {
        answers.push_back(std::to_string(world().time().frame()) + " " + what + (ok ? " ok" : " failed"));
    }
    // Runs within the first step, so a test must set up a failing sign-in before stepping. The
    // component is passed along with the callback because the callback holds a bare pointer to it:
    // the service can then drop the answer once the component is gone.
    void on_start() override {
        GameServices& services = world().service<GameServices>();
        services.activate();
        services.authenticate(*this, [this](bool ok) { note("sign-in", ok); });
    }
    void unlock(const std::string& id, double progress) {
        // The id is captured by copy, since the answer comes after this call has returned and the
        // caller's string may be gone.
        world().service<GameServices>().report_progress(*this, id, progress, [this, id](bool ok) { note(id, ok); });
    }
    void post(std::int64_t score) {
        world().service<GameServices>().report_score(*this, score, "top", [this](bool ok) { note("score", ok); });
    }
};

struct SdkServices : ::testing::Test {
    TempFolder data;
    // Refers to the path inside the folder member above, which must therefore be declared first.
    const fs::path& dir = data.path();
    WorldConfig config() const { return WorldConfig{{}, dir, 1}; }
};

}  // namespace

TEST_F(SdkServices, WhatThePlatformWasToldSurvivesARestart) {
    {
        // The scope ends this world before the next one opens the same folder, as a real restart
        // would.
        World world(config());
        auto& player = world.create_object("Player").add_component<Player>();
        world.step(0.02f);
        EXPECT_TRUE(player.answers.empty());  // the answer comes a frame later
        world.step(0.02f);
        // These reports are made between steps, with the frame count at 2, so their answers all
        // come in frame 3 and in the order asked. The lower progress of 25 is answered ok as well;
        // it just does not replace the 40.
        player.unlock("first", 100);
        player.unlock("second", 40);
        player.unlock("second", 25);  // progress never goes back
        player.post(120);
        player.post(-5);
        world.step(0.02f);
        EXPECT_EQ(player.answers, (std::vector<std::string>{"2 sign-in ok", "3 first ok", "3 second ok", "3 second ok",
                                                            "3 score ok", "3 score ok"}));
        world.service<GameServices>().show_leaderboard_ui();
        // The posts were 120 and then -5: the best keeps the higher, the latest simply takes the
        // last.
        EXPECT_TRUE(world.log().contains("services: leaderboard screen shown: top best 120 (latest -5)"));
    }
    World restarted(config());
    // No step is run in the second world: the stored record is there as soon as the service is
    // asked for it.
    const ServicesRecord& record = restarted.service<GameServices>().record();
    ASSERT_EQ(record.achievements.size(), 2u);
    EXPECT_TRUE(record.achievements.at("first").unlocked);
    EXPECT_FALSE(record.achievements.at("second").unlocked);
    EXPECT_DOUBLE_EQ(record.achievements.at("second").progress, 40);
    EXPECT_EQ(format_services_record(read_services_record(services_record_file(dir))),
              "Achievements:\n"
              "  first: unlocked\n"
              "  second: 40% done\n"
              "Leaderboards:\n"
              "  top: best 120, latest -5 (2 scores posted)\n");
}

TEST_F(SdkServices, AFailedSignInRefusesReportsAndKeepsNothing) {
    World world(config());
    auto& settings = world.create_object("Services").add_component<GameServicesSettings>();
    // A named value, because invoke takes a pointer to its argument.
    Value no(false);
    world.invoke(settings, "set_sign_in", &no);  // as a script does
    auto& player = world.create_object("Player").add_component<Player>();
    world.run_frames(2, 0.02f);
    // A refused report still gets its answer, a failure one frame later, so a waiting game is not
    // left hanging.
    player.unlock("first", 100);
    player.post(10);
    world.step(0.02f);

    EXPECT_EQ(player.answers, (std::vector<std::string>{"2 sign-in failed", "3 first failed", "3 score failed"}));
    EXPECT_TRUE(world.log().contains("services: sign-in of the local player failed"));
    EXPECT_TRUE(world.log().contains("services: score for leaderboard 'top' refused: no player signed in"));
    EXPECT_TRUE(world.service<GameServices>().record().leaderboards.empty());
    EXPECT_FALSE(fs::exists(services_record_file(dir)));
    EXPECT_EQ(format_services_record({}), "Achievements: none\nLeaderboards: none\n");
}

// A record at the counter's limit stays a record its reader takes, whatever
// is posted next, and keeps its achievements.
TEST_F(SdkServices, ScoresPostedAtTheCountersLimitKeepTheRecordReadable) {
    const fs::path file = services_record_file(dir);
    // A false result means that the file was written. It holds the largest 64-bit best score and
    // the largest 32-bit count of posts, so one more post has no room to be counted.
    ASSERT_FALSE(write_file_atomically(
        file, R"({"format": 1, "achievements": {"a": {"progress": 100, "unlocked": true}}, )"
              R"("leaderboards": {"top": {"latest": 1, "best": 9223372036854775807, "posts": 2147483647}}})"));
    {
        World world(config());
        auto& player = world.create_object("Player").add_component<Player>();
        world.run_frames(2, 0.02f);
        // The lowest 64-bit score, written as a subtraction because 9223372036854775808 does not
        // fit a signed literal before the minus applies.
        player.post(-9223372036854775807 - 1);
        player.post(3);
        world.step(0.02f);
        EXPECT_FALSE(world.log().contains("error"));
    }
    const ServicesRecord record = read_services_record(file);
    EXPECT_TRUE(record.achievements.at("a").unlocked);
    const LeaderboardRecord& top = record.leaderboards.at("top");
    // Two more posts leave the count at its limit, while the latest score still moves on to 3.
    EXPECT_EQ(top.posts, 2147483647);
    EXPECT_EQ(top.best, 9223372036854775807);
    EXPECT_EQ(top.latest, 3);
    EXPECT_FALSE(fs::exists(file.string() + ".damaged"));
}

TEST_F(SdkServices, ADamagedFileIsKeptAsideAndTheRecordStartsAfresh) {
    const fs::path file = services_record_file(dir);
    // Text that is no JSON, a wrong type, another format number, then numbers out of range. The
    // last kind matters because a careless narrowing would hide it: 4294967296 cut to 32 bits is
    // 0, which looks like a valid count.
    const char* damaged[] = {
        "{ not json",
        R"({"format": 1, "achievements": {"a": {"progress": "all", "unlocked": true}}, "leaderboards": {}})",
        R"({"format": 2, "achievements": {}, "leaderboards": {}})",
        // Numbers out of range: beyond any double, beyond the field, not a percentage.
        R"({"format": 1, "achievements": {}, "leaderboards": {"top": {"latest": 1e999, "best": 0, "posts": 1}}})",
        R"({"format": 1e999, "achievements": {}, "leaderboards": {}})",
        R"({"format": 1, "achievements": {}, "leaderboards": {"top": {"latest": 18446744073709551615, "best": 0, "posts": 1}}})",
        R"({"format": 1, "achievements": {}, "leaderboards": {"top": {"latest": 0, "best": 0, "posts": 4294967296}}})",
        R"({"format": 1, "achievements": {"a": {"progress": 1e300, "unlocked": false}}, "leaderboards": {}})",
        R"({"format": 1, "achievements": {"a": {"progress": -1, "unlocked": false}}, "leaderboards": {}})",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        ASSERT_FALSE(write_file_atomically(file, text));
        {
            World world(config());
            auto& player = world.create_object("Player").add_component<Player>();
            world.run_frames(2, 0.02f);
            EXPECT_TRUE(world.log().contains("services: " + file.string() + ": "));
            EXPECT_TRUE(world.service<GameServices>().record().achievements.empty());
            // A score posted after the damage shows that the service goes on working and writes a
            // good file in the old place.
            player.post(7);
            world.step(0.02f);
        }
        // The copy must hold the damaged text byte for byte, so nothing of the player's data is
        // lost.
        EXPECT_EQ(read_file(fs::path(file.string() + ".damaged")).bytes, text);
        EXPECT_EQ(read_services_record(file).leaderboards.at("top").best, 7);
        // Removed so that the next round's check cannot be met by this round's copy.
        fs::remove(file.string() + ".damaged");
    }
}

TEST_F(SdkServices, AnswersToADestroyedComponentAreDropped) {
    World world(config());
    auto& object = world.create_object("Player");
    object.add_component<Player>();
    world.step(0.02f);  // sign-in asked; its answer is on its way
    // The pending callback still points at the component destroyed here; calling it would touch
    // freed memory. The log line shows that the sign-in itself succeeded and only its delivery was
    // dropped.
    world.destroy_now(object);
    world.step(0.02f);
    EXPECT_TRUE(world.log().contains("services: sign-in succeeded: not delivered, its component was destroyed"));
}
