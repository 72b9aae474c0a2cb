/*
 * Checks how SaveSystem keeps the player's position, rotation and level, writes them to a file and
 * reads them back. Tests either set the fields and save, or put a file in place and load it, then
 * compare the fields. The rest cover the rule that the first instance stays and the queue of
 * scenes it unloads frame by frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "game/progress/player_data_file.h"
#include "game/progress/save_system.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr Vec3 home_point{841.2722f, 1.210763f, 170.8203f};

struct PositionStore : ::testing::Test {
    World world;
    SaveSystem& system = world.create_object("SaveSystem").add_component<SaveSystem>();

    fs::path file() { return world.data_dir() / "playerInfo.dat"; }
    // Writes the file without going through the system, so that Load can be tested on values Save
    // would not have produced.
    void write_save(const PlayerData& data) { save_player_data_file(file(), data); }
};

TEST_F(PositionStore, SaveFileIsInTheDataFolder) {
    EXPECT_EQ(system.file(), fs::path(world.data_dir().string() + "/playerInfo.dat"));
}

// The level must match exactly, case included, to get its fixed point. Any other level takes the
// position passed in with 2 added to x, so {1, 2, 3} becomes {3, 2, 3}.
TEST_F(PositionStore, SetPosUsesTheFixedSpawnPointOfTheLevel) {
    const struct {
        const char* level;
        Vec3 pos;
    } cases[] = {
        {"ToHome", {336.33f, 20, 172.17f}},
        {"ToGym", {368.812f, 20, 327.94f}},
        {"ToHorse", {281.41f, 20, 494.637f}},
        {"ToGarden", {637.403f, 20, 443.033f}},
        {"City", {3, 2, 3}},
        {"", {3, 2, 3}},
        {"tohome", {3, 2, 3}},
        {"xxHome", {3, 2, 3}},  // only Load knows this one
    };
    for (const auto& c : cases) {
        system.level = c.level;
        system.setPos({1, 2, 3});
        EXPECT_EQ(system.getPos(), c.pos) << '"' << c.level << '"';
    }
}

TEST_F(PositionStore, RoundTripRestoresBesideTheSavedSpotAndKeepsTheLevel) {
    system.setLevel("City");
    system.setPos({10, 5, 7});
    system.setRot(33.5f);
    system.Save();
    const auto written = load_player_data_file(file());
    ASSERT_TRUE(written);
    EXPECT_EQ(written->x, 12);
    EXPECT_EQ(written->l, "City");

    // Cleared so that what is read back can only come from the file. The level is changed as well,
    // to show that Load leaves it alone.
    system.pos = {};
    system.rot = 0;
    system.level = "ToGym";
    system.Load();
    // The offset of 2 is applied twice: setPos turned 10 into 12, which was saved, and Load turned
    // 12 into 14.
    EXPECT_EQ(system.getPos(), (Vec3{14, 5, 7}));
    EXPECT_EQ(system.getRot(), 33.5f);
    EXPECT_TRUE(system.isSaved());
    EXPECT_EQ(system.getLevel(), "ToGym");
}

TEST_F(PositionStore, LoadOfAHomeSaveGoesToTheHomeDoor) {
    // Only the rotation of such a save is used; the stored position, however far off, gives way to
    // the home point.
    write_save({-5, 99, 1e6f, 45, "xxHome"});
    system.Load();
    EXPECT_EQ(system.pos, home_point);
    EXPECT_EQ(system.rot, 45);

    // In lower case it is an ordinary level, so the saved spot counts and x goes from -5 to -3.
    write_save({-5, 99, 1, 45, "xxhome"});
    system.Load();
    EXPECT_EQ(system.pos, (Vec3{-3, 99, 1}));
}

TEST_F(PositionStore, EmptyLevelIsSavedAsAbsentAndLoads) {
    // Set directly rather than through setPos, so x is offset once, by Load: 1 becomes 3.
    system.pos = {1, 2, 3};
    system.Save();
    EXPECT_EQ(load_player_data_file(file())->l, std::nullopt);
    system.Load();
    EXPECT_EQ(system.pos, (Vec3{3, 2, 3}));
    EXPECT_TRUE(system.saved);
}

TEST_F(PositionStore, LoadsTheFilesOfThePlatformsSerializer) {
    fs::copy_file(fs::path(QUARNEL_TEST_DATA) / "savefiles" / "city.dat", file());
    system.Load();
    EXPECT_EQ(system.pos, (Vec3{14, 5, 7}));
    EXPECT_EQ(system.rot, 90.5f);
}

TEST_F(PositionStore, LoadWithoutAFileOnlyClearsSaved) {
    system.pos = {1, 2, 3};
    system.rot = 7;
    system.saved = true;
    system.Load();
    EXPECT_FALSE(system.saved);
    EXPECT_EQ(system.pos, (Vec3{1, 2, 3}));
    EXPECT_EQ(system.rot, 7);
}

TEST_F(PositionStore, DamagedFileIsLoggedAndChangesNothing) {
    // The length is given because the data holds zero bytes, at which a plain C string would end.
    std::ofstream(file(), std::ios::binary) << std::string("\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0\x0c", 18);
    system.pos = {1, 2, 3};
    system.rot = 7;
    system.level = "City";
    system.saved = true;
    world.invoke(system, "Load");
    EXPECT_EQ(system.pos, (Vec3{1, 2, 3}));
    EXPECT_EQ(system.rot, 7);
    EXPECT_EQ(system.level, "City");
    // Unlike a missing file, a damaged one leaves the flag as it was.
    EXPECT_TRUE(system.saved);
    ASSERT_EQ(world.log().lines().size(), 1u);
    EXPECT_EQ(world.log().lines()[0].level, LogLevel::error);
    EXPECT_TRUE(world.log().contains(file().string() + ": byte 18")) << world.log().lines()[0].text;
}

TEST_F(PositionStore, FirstInstanceSurvivesLoadsAndLaterOnesRemoveThemselves) {
    // The fixture's system came first, so this one has to go, and its whole object with it.
    const Ref<SceneObject> later = world.create_object("LaterSaveSystem");
    later->add_component<SaveSystem>();
    world.step(0.02f);
    EXPECT_EQ(SaveSystem::instance.try_get(), &system);
    EXPECT_FALSE(later);
    EXPECT_TRUE(system.object().scene()->persistent());
}

TEST_F(PositionStore, UnloadsQueuedScenesAndRetriesOnlyWhatFailed) {
    world.scenes().create_scene("A");
    world.scenes().create_scene("B");
    system.addSceneToUnload("A");
    system.addSceneToUnload("Late");
    system.addSceneToUnload("B");
    world.step(0.02f);
    EXPECT_EQ(world.scenes().find("A"), nullptr);
    EXPECT_NE(world.scenes().find("B"), nullptr);  // not tried after the failure
    // A name leaves the queue only once its scene is unloaded. The failing one stays in front and
    // holds back those behind it until a later frame succeeds.
    EXPECT_EQ(system.scenesToUnload, (std::vector<std::string>{"Late", "B"}));
    EXPECT_TRUE(world.log().contains("SaveSystem"));

    world.scenes().create_scene("Late");
    world.step(0.02f);
    EXPECT_TRUE(system.scenesToUnload.empty());
    EXPECT_EQ(world.scenes().find("Late"), nullptr);
    EXPECT_EQ(world.scenes().find("B"), nullptr);
}

}  // namespace
