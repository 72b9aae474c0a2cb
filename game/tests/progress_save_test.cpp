/*
 * Checks Save, which holds the player's balances and mission counts, loads them from the settings
 * store when it wakes and writes them back on each frame pass. Most tests build the HUD, change
 * Save's fields as other game code would, step the world and compare the store, the counter texts
 * and the marker. The order within a frame matters: a change made after Save's pass reaches the
 * store one frame later. The pure helpers for achievements and money formatting are tested without
 * a world.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <locale>
#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/settings_store.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/progress/mission_achievements.h"
#include "game/progress/money_format.h"
#include "game/progress/save.h"
#include "game/services/play_service.h"
#include "game/tests/progress_hud.h"

using namespace engine;

namespace {

// Pairs a settings key with the Save field it belongs to, so that one loop can check them all
// through a member pointer.
struct Key {
    const char* name;
    std::int32_t Save::*field;
};

// A value added to Save's stored set needs a row here, or the load, write and reset tests will
// pass without looking at it. The key "mission" is the one whose field has another name.
const Key all_keys[] = {
    {"money", &Save::money},         {"gem", &Save::gem},     {"ind1", &Save::ind1},
    {"ind2", &Save::ind2},           {"ind3", &Save::ind3},   {"ind4", &Save::ind4},
    {"mis1", &Save::mis1},           {"mis2", &Save::mis2},   {"mis3", &Save::mis3},
    {"mis4", &Save::mis4},           {"mis5", &Save::mis5},   {"mis6", &Save::mis6},
    {"mis7", &Save::mis7},           {"mis8", &Save::mis8},   {"mis9", &Save::mis9},
    {"mis10", &Save::mis10},         {"mis11", &Save::mis11}, {"mis12", &Save::mis12},
    {"mis13", &Save::mis13},         {"mis14", &Save::mis14}, {"mis15", &Save::mis15},
    {"mission", &Save::mission_int},
};

constexpr float marker_start_x = ProgressHud::marker_start_x;

struct ProgressScene : ::testing::Test {
    World world{ProgressHud::config()};
    ProgressHud hud{world};
    Text* money_text = hud.money_text;
    Text* gem_text = hud.gem_text;
    Text* mission_text = hud.mission_text;
    SceneObject& holder = hud.holder;
    SceneObject& panel = hud.panel;
    SceneObject& marker = hud.marker;

    Save& make_save(bool with_counters = true) { return hud.make_save(with_counters); }
    SettingsStore& store() { return world.settings(); }
    // The 0.5 rounds to the nearest frame, so that a division result slightly too small does not
    // lose one.
    void run_seconds(float seconds) { world.run_frames(static_cast<int>(seconds / 0.02f + 0.5f), 0.02f); }
};

TEST_F(ProgressScene, FirstStartWithAnEmptyStoreIsAllZero) {
    Save& save = make_save();
    world.step(0.02f);
    for (const Key& key : all_keys) {
        EXPECT_EQ(save.*key.field, 0) << key.name;
        // The first pass writes the zeros too, so after one frame the keys exist rather than
        // merely reading as 0 by default.
        EXPECT_TRUE(store().has_key(key.name)) << key.name;
        EXPECT_EQ(store().get_int(key.name), 0) << key.name;
    }
    EXPECT_EQ(money_text->text, "0");
    EXPECT_EQ(gem_text->text, "0");
    EXPECT_EQ(mission_text->text, "0");
    // The HUD put the marker at z = 4; placing it sets z to 0 and keeps y.
    EXPECT_EQ(marker.transform().local_position(), (Vec3{marker_start_x, 30, 0}));
    EXPECT_FALSE(panel.active_self());
    EXPECT_EQ(Save::save.try_get(), &save);
}

TEST_F(ProgressScene, WakeReadsEveryKeyIntoItsFieldOverTheSceneValues) {
    // Each key gets a different number, from 1 upwards, so two keys swapped in the code would
    // show.
    for (std::size_t i = 0; i < std::size(all_keys); ++i) store().set_int(all_keys[i].name, int(i) + 1);
    store().delete_key("gem");  // absent reads as 0, even over a scene value
    // Values given to a component on an inactive object stand for those stored in a scene. Waking
    // it afterwards must replace both with what the store holds.
    holder.set_active(false);
    Save& save = holder.add_component<Save>();
    save.gem = 55;
    save.money = 77;
    holder.set_active(true);
    for (std::size_t i = 0; i < std::size(all_keys); ++i)
        EXPECT_EQ(save.*all_keys[i].field, all_keys[i].field == &Save::gem ? 0 : int(i) + 1) << all_keys[i].name;
}

TEST_F(ProgressScene, EveryFrameWritesWhatOthersChangedAndFlushesIt) {
    // Runs after Save in the frame pass, like a mission paying its reward.
    struct LatePayer : Behaviour {
        void on_frame() override {
            Save::save->money += 500;
            Save::save->mis7 = 1;
        }
    };
    Save& save = make_save();
    // Created after Save, so its on_frame runs later in the same frame. Its first 500 therefore
    // miss that frame's write and reach the store with the second, when the 500 it has just added
    // is still waiting.
    world.create_object("Mission").add_component<LatePayer>();
    save.ind4 = 1;
    save.mission_int = -3;
    world.step(0.02f);
    EXPECT_EQ(store().get_int("ind4"), 1);
    EXPECT_EQ(store().get_int("mission"), -3);
    EXPECT_EQ(store().get_int("money"), 0);  // changed after this frame's pass
    EXPECT_EQ(mission_text->text, "-3");
    world.step(0.02f);
    EXPECT_EQ(store().get_int("money"), 500);
    EXPECT_EQ(store().get_int("mis7"), 1);

    // The flush runs in the background, so the file can be compared only after the pending writes
    // are done. The second store then reads nothing but the file.
    store().wait_for_writes();
    SettingsStore reread(store().file());
    EXPECT_EQ(reread.get_int("money"), 500);
    EXPECT_EQ(reread.get_int("ind4"), 1);
}

// A number out of range in the game-services record once made every report
// throw, and the pass never reached the store from the third mission on.
TEST_F(ProgressScene, ADamagedServicesRecordNeverStopsTheStoreBeingWritten) {
    // 1e999 is valid JSON syntax but larger than a double can hold. The file is put in place
    // before the play service exists, so that the service meets it on starting.
    std::ofstream(world.data_dir() / "game_services.json")
        << R"({"format": 1, "achievements": {}, "leaderboards": {"top": {"latest": 1e999, "best": 0, "posts": 1}}})";
    Save& save = make_save();
    PlayService& play = world.create_object("PlayService").add_component<PlayService>();
    play.achievement_1 = "ach1";
    save.mission_int = 3;
    save.money = 2500;
    world.run_frames(3, 0.02f);
    EXPECT_EQ(store().get_int("money"), 2500);
    EXPECT_EQ(store().get_int("mission"), 3);
    store().wait_for_writes();
    EXPECT_EQ(SettingsStore(store().file()).get_int("money"), 2500);
    // The unusable record is set aside under another name, and the service goes on without it.
    EXPECT_TRUE(std::filesystem::exists(world.data_dir() / "game_services.json.damaged"));
    EXPECT_GT(world.log().count("Achiev gottenach1"), 0u);  // the services work again
}

TEST_F(ProgressScene, ResetWipesTheStoreInOneFrameAndLeavesTheRestAlone) {
    Save& save = make_save();
    world.step(0.02f);
    for (const Key& key : all_keys) save.*key.field = 9;
    // With 15 missions slid puts the marker at its right end, 100 + 396. The reset must leave it
    // there, since wiping the values does not call slid.
    save.mission_int = 15;
    save.slid();
    save.ind_panel = true;
    save.reset_all = true;
    world.step(0.02f);
    for (const Key& key : all_keys) {
        EXPECT_EQ(save.*key.field, 0) << key.name;
        EXPECT_EQ(store().get_int(key.name), 0) << key.name;
    }
    EXPECT_FALSE(save.reset_all);
    EXPECT_TRUE(save.ind_panel);
    EXPECT_FLOAT_EQ(marker.transform().local_position().x, marker_start_x + 396);  // not moved
    EXPECT_EQ(money_text->text, "0");
}

// The marker covers 396 units in 15 missions, and the count is held between 0 and 15: 3 missions
// give 100 + 396 * 3 / 15 = 179.2, while -4 gives 100 and 16 gives 496.
TEST_F(ProgressScene, MarkerSlidesWithFinishedMissionsAndStopsAtTheEnds) {
    Save& save = make_save();
    world.step(0.02f);
    const struct {
        std::int32_t missions;
        float x;
    } cases[] = {{0, 100}, {3, 100 + 396 * 0.2f}, {15, 496}, {-4, 100}, {16, 496}, {1000, 496}};
    for (const auto& c : cases) {
        save.mission_int = c.missions;
        // Moved away before each case, so that the result must come from the start position
        // remembered by Save and not from where the marker stands.
        marker.transform().set_local_position({0, 12, 8});
        save.slid();
        EXPECT_FLOAT_EQ(marker.transform().local_position().x, c.x) << c.missions;
        EXPECT_EQ(marker.transform().local_position().y, 12) << c.missions;
        EXPECT_EQ(marker.transform().local_position().z, 0) << c.missions;
    }
    world.step(0.02f);
    // The limit applies to the marker alone; the text shows the count as it is.
    EXPECT_EQ(mission_text->text, "1000");
}

// Every third mission earns one more, from 3 up to 15. The values just below a threshold and the
// ends of the integer range are where a wrong comparison would show.
TEST(MissionAchievements, EachThresholdMustBePassedAfterThoseBeforeIt) {
    const struct {
        std::int32_t finished;
        int earned;
    } cases[] = {{INT_MIN, 0}, {0, 0},  {2, 0},  {3, 1},  {5, 1},  {6, 2},      {8, 2},
                 {9, 3},       {11, 3}, {12, 4}, {14, 4}, {15, 5}, {INT_MAX, 5}};
    for (const auto& c : cases) EXPECT_EQ(mission_achievements_earned(c.finished), c.earned) << c.finished;
}

// Reports go through the game-services platform, whose answers arrive a
// frame later; each answered report logs "Achiev gotten" and the id.
TEST_F(ProgressScene, EveryFrameReportsTheEarnedAchievementsButNotWhileWiping) {
    Save& save = make_save();
    PlayService& play = world.create_object("PlayService").add_component<PlayService>();
    const char* ids[] = {"ach1", "ach2", "ach3", "ach4", "ach5"};
    std::string* fields[] = {&play.achievement_1, &play.achievement_2, &play.achievement_3, &play.achievement_4,
                             &play.achievement_5};
    for (int i = 0; i < 5; ++i) *fields[i] = ids[i];
    world.run_frames(3, 0.02f);  // signed in
    auto answered = [&](int i) { return world.log().count(std::string("Achiev gotten") + ids[i]); };

    const struct {
        std::int32_t missions;
        int earned;
    } cases[] = {{2, 0}, {3, 1}, {14, 4}, {15, 5}};
    for (const auto& c : cases) {
        save.mission_int = c.missions;
        // Answers lag one frame behind the reports. These two frames use up the answers to the
        // previous mission count, so that the next step brings only those for the current one.
        world.run_frames(2, 0.02f);
        int before[5];
        for (int i = 0; i < 5; ++i) before[i] = answered(i);
        world.step(0.02f);
        // Earned achievements are reported again on every frame, so each of them gains exactly one
        // answer per step and the others none.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(answered(i) - before[i], i < c.earned ? 1 : 0) << c.missions << " " << i;
    }

    save.reset_all = true;
    // This step still brings the answers to the frame before it, so the count to compare with is
    // taken only afterwards.
    world.step(0.02f);
    int before = 0;
    for (int i = 0; i < 5; ++i) before += answered(i);
    world.step(0.02f);  // brings the answers to the wiping frame's reports
    int after = 0;
    for (int i = 0; i < 5; ++i) after += answered(i);
    EXPECT_EQ(after, before);
}

// A numpunct of the wide kind, as format_money asks the locale for.
struct Punct : std::numpunct<wchar_t> {
    Punct(wchar_t separator, std::string grouping) : separator_(separator), grouping_(std::move(grouping)) {}
    wchar_t do_thousands_sep() const override { return separator_; }
    std::string do_grouping() const override { return grouping_; }
    wchar_t separator_;
    std::string grouping_;
};

std::locale with_punct(wchar_t separator, std::string grouping) {
    // The locale owns the facet and deletes it with its last copy, because the facet is built with
    // a reference count of zero.
    return std::locale(std::locale::classic(), new Punct(separator, std::move(grouping)));
}

// The cases sit on both sides of each new group, and -999 shows that the sign does not count as a
// digit. INT_MIN is included because its positive value does not fit in 32 bits, so it cannot
// simply be negated.
TEST(MoneyFormat, GroupsThousandsWithTheLocalesSeparator) {
    const struct {
        std::int32_t value;
        const char* text;
    } cases[] = {{1234567, "1,234,567"},
                 {999, "999"},
                 {-1500, "-1,500"},
                 {0, "0"},
                 {1000, "1,000"},
                 {-999, "-999"},
                 {100000, "100,000"},
                 {INT_MAX, "2,147,483,647"},
                 {INT_MIN, "-2,147,483,648"}};
    // Grouping is a string of small numbers, not digits: "\3" is one byte of value 3, meaning
    // groups of three.
    const std::locale comma = with_punct(L',', "\3");
    for (const auto& c : cases) EXPECT_EQ(format_money(c.value, comma), c.text) << c.value;

    EXPECT_EQ(format_money(1234567, with_punct(L'.', "\3")), "1.234.567");
    EXPECT_EQ(format_money(-1500, with_punct(L'\u202F', "\3")), "-1\u202F500");
    // The pattern groups by three whatever grouping the locale would use.
    EXPECT_EQ(format_money(1234567, with_punct(L'.', "\3\2")), "1.234.567");
}

// An empty grouping counts as having no separator, even when the locale names one: '.' with ""
// still gives commas. So does a separator that is the null character.
TEST(MoneyFormat, CommaWhereTheLocaleDefinesNoSeparator) {
    EXPECT_EQ(format_money(1234567, std::locale::classic()), "1,234,567");
    EXPECT_EQ(format_money(1234567, with_punct(L'.', "")), "1,234,567");
    EXPECT_EQ(format_money(1234567, with_punct(L'\0', "\3")), "1,234,567");
}

TEST_F(ProgressScene, MoneyCounterUsesTheGlobalLocale) {
    Save& save = make_save();
    save.money = 1234567;
    world.step(0.02f);
    EXPECT_EQ(money_text->text, "1,234,567");

    // Put back straight after the step and before the check, so that the changed locale does not
    // reach other tests in the process.
    const std::locale previous = std::locale::global(with_punct(L'.', "\3"));
    world.step(0.02f);
    std::locale::global(previous);
    EXPECT_EQ(money_text->text, "1.234.567");
    // The separators belong to the text alone; the store keeps the plain number.
    EXPECT_EQ(store().get_int("money"), 1234567);
}

// Without its money and mission texts Save logs the missing fields by name and carries on, so the
// gem text and the store are still written in the same frame.
TEST_F(ProgressScene, MissingCounterLeavesOnlyItsOwnStepUndone) {
    Save& save = make_save(/*with_counters=*/false);
    save.gem_text = gem_text;
    save.money = 12;
    save.gem = 3;
    world.step(0.02f);
    EXPECT_EQ(gem_text->text, "3");
    EXPECT_EQ(store().get_int("money"), 12);
    EXPECT_EQ(store().get_int("gem"), 3);
    EXPECT_TRUE(world.log().contains("Save.money_text"));
    EXPECT_TRUE(world.log().contains("Save.mission_text"));
}

// Each call schedules its own hide one second ahead, and a later call does not move the earlier
// one. The calls come at 0 and 0.5 s of game time, so the panel is still up at 0.9 and hidden by
// 1.1. Shown again by hand, it is up at 1.4 and hidden by 1.6.
TEST_F(ProgressScene, NoRewardPanelHidesOneSecondOfGameClockAfterEachCall) {
    Save& save = make_save();
    save.RewardUnsucces();
    EXPECT_TRUE(panel.active_self());
    world.time().set_time_scale(0);
    run_seconds(5);
    EXPECT_TRUE(panel.active_self());  // the pause screen stops the game clock
    world.time().set_time_scale(1);
    run_seconds(0.5f);
    save.RewardUnsucces();
    run_seconds(0.4f);
    EXPECT_TRUE(panel.active_self());
    run_seconds(0.2f);
    EXPECT_FALSE(panel.active_self());  // the first call's hide
    panel.set_active(true);
    run_seconds(0.3f);
    EXPECT_TRUE(panel.active_self());
    run_seconds(0.2f);
    EXPECT_FALSE(panel.active_self());  // the second call's hide
}

// Only RewardSucces changes a balance, by 10000; the other two just play the counters, which is
// why the gem count stays at 2 throughout.
TEST_F(ProgressScene, RewardsPlayTheirCountersAndSound) {
    const struct {
        const char* name;
        void (Save::*operation)();
        std::int32_t money_added;
        bool money_played, gem_played, sound;
    } cases[] = {
        {"RewardSucces", &Save::RewardSucces, 10000, true, false, true},
        {"plus_money_gem", &Save::plus_money_gem, 0, true, true, false},
        {"plus_gem", &Save::plus_gem, 0, false, true, true},
    };
    Save& save = make_save();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        save.money = 5;
        save.gem = 2;
        // The count keeps rising over the cases, so each one is judged by the difference.
        const int sounds_before = hud.reward_sound().play_count();
        (save.*c.operation)();
        EXPECT_EQ(save.money, 5 + c.money_added);
        EXPECT_EQ(save.gem, 2);
        EXPECT_EQ(ProgressHud::played(money_text), c.money_played);
        EXPECT_EQ(ProgressHud::played(gem_text), c.gem_played);
        EXPECT_EQ(hud.reward_sound().play_count() - sounds_before, c.sound ? 1 : 0);
        // No frame runs here to use up the trigger, so it is cleared by hand; otherwise the next
        // case would see a counter as played that it never touched.
        for (Text* counter : {money_text, gem_text}) counter->object().get_component<Animator>()->reset_trigger("play");
    }
    EXPECT_TRUE(world.log().lines().empty());
}

// With no advertising controller in the world, the buttons neither show the no-reward panel nor
// log anything.
TEST_F(ProgressScene, AdButtonsDoNothingWithoutAnAdvertisingController) {
    Save& save = make_save();
    save.RewardVideo();
    save.Ad_Primary();
    save.Ad_Secondary();
    EXPECT_FALSE(panel.active_self());
    EXPECT_TRUE(world.log().lines().empty());
}

}  // namespace
