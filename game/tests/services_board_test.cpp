/*
 * Checks what the achievements and leaderboard panels tell the player, using a platform record
 * written to a temporary folder or none at all. A Board writes the record, opens the world on that
 * folder, wires the ids, panels and text lines, and runs two frames before a test opens a panel.
 * The rows join two sources: the platform's record of what is unlocked or posted, and the save's
 * count of finished missions. Opening a panel hides the buttons, and going back or reopening the
 * screen brings them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/game_services.h"
#include "engine/tests/temp_folder.h"
#include "engine/ui/image.h"
#include "game/services/play_service.h"
#include "game/services/services_board.h"
#include "game/tests/flow_fixture.h"

namespace {

// What an earlier session told the platform: the first two achievements
// unlocked, the third part way, and four gem scores posted.
constexpr const char* kept_record = R"({"format": 1,
  "achievements": {"ach1": {"progress": 100, "unlocked": true}, "ach2": {"progress": 100, "unlocked": true},
                   "ach3": {"progress": 40, "unlocked": false}},
  "leaderboards": {"top": {"latest": 12, "best": 30, "posts": 4}}})";

// The folder is declared before the world, so it exists when the world opens its files and is
// removed only after the world is gone.
struct Board {
    TempFolder data;
    engine::World world;
    Save& save;
    engine::SceneObject& buttons;
    engine::SceneObject& achievements;
    engine::SceneObject& leaderboard;
    ServicesBoard& board;

    explicit Board(const char* record)
        : world(config(data, record)),
          save(add_save(world)),
          buttons(world.create_object("Buttons")),
          achievements(world.create_object("Achievements")),
          leaderboard(world.create_object("Leaderboard")),
          board(world.create_object("PauseCanvas").add_component<ServicesBoard>()) {
        save.set_enabled(false);  // nothing reports over the kept record
        // Seven lies between the thresholds 6 and 9: two achievements are earned by it and three
        // are not, which gives the rows both kinds of wording.
        save.mission_int = 7;
        // With sign-in failing, finished missions are not reported to the platform, so the record
        // stays as the test wrote it.
        world.service<engine::GameServices>().set_sign_in_succeeds(false);
        PlayService& play = world.create_object("Services").add_component<PlayService>();
        play.achievement_1 = "ach1";
        play.achievement_2 = "ach2";
        play.achievement_3 = "ach3";
        play.achievement_4 = "ach4";
        play.achievement_5 = "ach5";
        play.leaderboard_top_players = "top";
        board.buttons = buttons;
        board.achievements_panel = achievements;
        board.leaderboard_panel = leaderboard;
        // Texts and icons are matched by position: entry i of both lists belongs to achievement i
        // + 1, so they must be filled in the same order.
        for (int i = 0; i < 5; ++i) {
            board.achievement_texts.push_back(&world.create_object("Text").add_component<engine::Text>());
            board.achievement_icons.push_back(&world.create_object("Icon").add_component<engine::Image>());
        }
        for (int i = 0; i < 3; ++i)
            board.leaderboard_texts.push_back(&world.create_object("Line").add_component<engine::Text>());
        world.run_frames(2, test_frame);
    }
    static engine::WorldConfig config(const TempFolder& data, const char* record) {
        // Runs while the world member is being initialised, so the record is on disk before the
        // world reads the folder. A null record writes no file and gives a platform that knows
        // nothing yet.
        if (record) data.write("game_services.json", record);
        engine::WorldConfig c = test_content();
        c.data_dir = data.path();
        return c;
    }
    // Copies the words out of the references so that a whole panel can be compared with a plain
    // list, and a failure prints every row.
    std::vector<std::string> texts(const std::vector<engine::Ref<engine::Text>>& of) {
        std::vector<std::string> out;
        for (const auto& t : of) out.push_back(t->text);
        return out;
    }
};

}  // namespace

TEST(ServicesBoard, AchievementsShowEachLockedOrUnlockedWithTheMissionsItAsksFor) {
    Board b(kept_record);
    b.board.ShowAchievements();
    // The third row shows 7 of 9 from the save, not the 40 percent kept in the record. The first
    // two go by the record's unlocked flag.
    EXPECT_EQ(b.texts(b.board.achievement_texts), (std::vector<std::string>{
                                                      "Finish 3 missions: unlocked",
                                                      "Finish 6 missions: unlocked",
                                                      "Finish 9 missions: locked, 7 of 9 done",
                                                      "Finish 12 missions: locked, 7 of 12 done",
                                                      "Finish 15 missions: locked, 7 of 15 done",
                                                  }));
    std::vector<std::string> icons;
    // Icons follow the same unlocked state as the words: a trophy for the two in the record, a
    // lock for the three others.
    for (const auto& icon : b.board.achievement_icons) icons.push_back(icon->sprite);
    EXPECT_EQ(icons, (std::vector<std::string>{"icon:trophy", "icon:trophy", "icon:lock", "icon:lock", "icon:lock"}));
    EXPECT_TRUE(b.achievements.active_self());
    EXPECT_FALSE(b.buttons.active_self());
    EXPECT_FALSE(b.leaderboard.active_self());

    b.board.Back();
    EXPECT_TRUE(b.buttons.active_self());
    EXPECT_FALSE(b.achievements.active_self());
}

TEST(ServicesBoard, TheLeaderboardShowsTheBestAndLatestScoreOrThatNoneWasPosted) {
    Board kept(kept_record);
    kept.board.ShowLeaderboard();
    // Best and latest come from separate fields of the record, 30 and 12, so the latest score
    // being lower must not pull the best one down.
    EXPECT_EQ(kept.texts(kept.board.leaderboard_texts),
              (std::vector<std::string>{"Your best: 30 gems", "Last posted: 12 gems",
                                        "Your gems are posted each time you pause"}));
    EXPECT_TRUE(kept.leaderboard.active_self());
    EXPECT_FALSE(kept.buttons.active_self());

    // A second world with a folder of its own, so nothing of the kept record can reach it.
    Board fresh(nullptr);
    fresh.board.ShowLeaderboard();
    EXPECT_EQ(fresh.texts(fresh.board.leaderboard_texts)[0], "No score posted yet");
    fresh.board.ShowAchievements();
    // Seven missions are enough for the three asked, yet the platform has not unlocked it. That
    // needs a wording of its own, neither locked nor unlocked.
    EXPECT_EQ(fresh.board.achievement_texts[0]->text, "Finish 3 missions: done, unlocks once signed in")
        << "seven missions finished, never reported";
}

TEST(ServicesBoard, ThePauseScreenOpensOnItsButtons) {
    Board b(kept_record);
    b.board.ShowAchievements();
    // Switched off with the achievements still open, as when the player leaves the pause screen
    // from there. No frame runs before the checks, so becoming active must itself restore the
    // buttons.
    b.board.object().set_active(false);
    b.board.object().set_active(true);
    EXPECT_TRUE(b.buttons.active_self());
    EXPECT_FALSE(b.achievements.active_self());
}
