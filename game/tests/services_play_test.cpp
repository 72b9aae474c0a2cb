/*
 * Checks what PlayService reports once sign-in has been answered: achievements by mission count
 * and the gem count to a leaderboard. Services sets up the Save values and the sign-in outcome,
 * then runs four frames, so a test can inspect the record and the log straight after construction.
 * The last test switches the Save back on to look at its own per-frame reports.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/sdk/game_services.h"
#include "game/services/play_service.h"
#include "game/tests/flow_fixture.h"

namespace {

// PlayService with its identifiers beside a Save whose own per-frame
// reports are switched off, so only the sign-in path reports.
struct Services {
    engine::World world;
    Save& save = add_save(world);
    PlayService* play = nullptr;

    Services(int missions, int gems, bool sign_in_succeeds = true) {
        save.set_enabled(false);
        save.mission_int = missions;
        save.gem = gems;
        // The outcome is set before the PlayService exists, so its sign-in cannot be answered with
        // the default.
        world.service<engine::GameServices>().set_sign_in_succeeds(sign_in_succeeds);
        // The ids are assigned after the component is added but before the first frame runs, in
        // time for the reports that follow sign-in.
        play = &world.create_object("Services").add_component<PlayService>();
        play->achievement_1 = "ach1";
        play->achievement_2 = "ach2";
        play->achievement_3 = "ach3";
        play->achievement_4 = "ach4";
        play->achievement_5 = "ach5";
        play->leaderboard_top_players = "top";
        world.run_frames(4, test_frame);
    }

    const engine::ServicesRecord& record() { return world.service<engine::GameServices>().record(); }
    // Collects ids whose unlocked flag is set, so an entry that is merely present in the record
    // does not count.
    std::set<std::string> unlocked() {
        std::set<std::string> out;
        for (const auto& [id, a] : record().achievements)
            if (a.unlocked) out.insert(id);
        return out;
    }
};

}  // namespace

TEST(PlayService, SignInUnlocksTheAchievementsWhoseThresholdIsPassed) {
    const struct {
        int missions;
        std::set<std::string> unlocked;
    } cases[] = {
        {0, {}},
        {2, {}},
        {3, {"ach1"}},
        {5, {"ach1"}},
        {6, {"ach1", "ach2"}},
        {9, {"ach1", "ach2", "ach3"}},
        {11, {"ach1", "ach2", "ach3"}},
        {12, {"ach1", "ach2", "ach3", "ach4"}},
        {14, {"ach1", "ach2", "ach3", "ach4"}},
        {15, {"ach1", "ach2", "ach3", "ach4", "ach5"}},
    };
    // Thresholds lie at 3, 6, 9, 12 and 15 missions. For example, 5 still gives ach1 alone while 6
    // adds ach2. Each row gets a fresh world, so nothing unlocked by one row reaches the next.
    for (const auto& c : cases) {
        Services s(c.missions, 0);
        EXPECT_EQ(PlayService::inst.try_get(), s.play);
        EXPECT_EQ(s.world.log().count("Success"), 1u) << c.missions;
        EXPECT_EQ(s.unlocked(), c.unlocked) << c.missions << " missions";
        for (const std::string& id : c.unlocked) EXPECT_EQ(s.world.log().count("Achiev gotten" + id), 1u) << id;
    }
}

TEST(PlayService, SignInPostsTheGemCountAsItIs) {
    // Zero is posted rather than skipped, and -5 arrives as -5 with no clamping.
    for (int gems : {0, 37, -5}) {
        Services s(0, gems);
        ASSERT_EQ(s.record().leaderboards.count("top"), 1u) << gems;
        EXPECT_EQ(s.record().leaderboards.at("top").latest, gems);
        EXPECT_EQ(s.world.log().count("success leaderboard"), 1u);
    }
}

TEST(PlayService, FailedSignInOnlyLogs) {
    // With 15 missions and 100 gems a successful sign-in would have unlocked and posted
    // everything, so the empty record comes from the failure alone.
    Services s(15, 100, false);
    EXPECT_TRUE(s.world.log().contains("Unsuccess"));
    EXPECT_FALSE(s.world.log().contains("Success"));
    EXPECT_TRUE(s.record().achievements.empty());
    EXPECT_TRUE(s.record().leaderboards.empty());
    EXPECT_FALSE(s.world.log().contains("success leaderboard"));
}

TEST(PlayService, ReportsNeedAPublishedSave) {
    engine::World world;
    // No Save is added to this world. Sign-in still succeeds, but the report is dropped quietly,
    // with neither a leaderboard entry nor an error line.
    world.create_object("Services").add_component<PlayService>().leaderboard_top_players = "top";
    world.run_frames(4, test_frame);
    EXPECT_TRUE(world.log().contains("Success"));
    EXPECT_TRUE(world.service<engine::GameServices>().record().leaderboards.empty());
    EXPECT_EQ(error_lines(world.log()), 0u);
}

TEST(PlayService, ProgressStoreReportsEveryFrameAtFifteenMissions) {
    Services s(15, 0);
    s.save.set_enabled(true);
    s.world.run_frames(5, test_frame);
    const std::size_t after_five = s.world.log().count("Achiev gottenach5");
    s.world.run_frames(5, test_frame);
    // Sign-in has already reported ach5 once, so the first count is only bounded from below. The
    // next five frames have to add exactly five.
    EXPECT_GE(after_five, 5u);
    EXPECT_EQ(s.world.log().count("Achiev gottenach5"), after_five + 5);
}
