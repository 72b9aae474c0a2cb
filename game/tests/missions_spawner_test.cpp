// The one-shot spawner `inter`, measured against the traffic manager's player.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/packages/traffic/traffic_manager.h"
#include "game/missions/one_shot_spawner.h"
#include "game/tests/walk_to.h"

using namespace engine;

namespace {

constexpr float spawner_frame = 0.02f;

struct Spawner : ::testing::Test {
    World world;
    SceneObject& player = world.create_object("Walker");
    SceneObject& crate = world.create_object("Crate");
    SceneObject& spot = world.create_object("SpawnPoint");
    OneShotSpawner& spawner = world.create_object("Spawner").add_component<OneShotSpawner>();

    // The crate is both the object to copy and the bearer of the tag that clones() counts. The
    // player starts 1000 units from the spot, so nothing can fire before a test brings it closer.
    void SetUp() override {
        world.create_object("Traffic").add_component<TrafficManager>().player = player;
        crate.set_tag("Spawned");
        crate.transform().set_position({500, 0, 0});
        spot.transform().set_position({100, 0, 100});
        spawner.myRoot = crate;
        spawner.qd = spot;
        stand_at(1000);
    }
    void stand_at(float metres_from_spot) {
        // The offset runs along z alone, so the argument is exactly the distance between player
        // and spot.
        walk_to(world, player, spot.transform().position() + Vec3{0, 0, metres_from_spot}, spawner_frame);
    }
    // The crate carries the tag too, hence the one taken off.
    std::size_t clones() const { return world.find_all_with_tag("Spawned").size() - 1; }
};

}  // namespace

TEST_F(Spawner, FiresOnceWithinTwentyUnitsWhileArmed) {
    stand_at(5);
    EXPECT_EQ(clones(), 0u);  // not armed
    spawner.aa = true;
    // The player already stands 5 units away, so this frame fires without any new approach.
    world.step(spawner_frame);
    ASSERT_EQ(clones(), 1u);
    SceneObject* clone = nullptr;
    for (SceneObject* o : world.find_all_with_tag("Spawned"))
        if (o != &crate) clone = o;
    EXPECT_EQ(clone->transform().position(), spot.transform().position());
    EXPECT_EQ(clone->transform().rotation(), Quat::identity());
    EXPECT_EQ(clone->parent(), nullptr);
    EXPECT_FALSE(spawner.bb);
    EXPECT_EQ(world.log().count("aaaaaaaaaaa"), 1u);

    // Going out of range and coming back does not make a second clone.
    stand_at(1000);
    stand_at(1);
    EXPECT_EQ(clones(), 1u);
}

// The limit is exclusive: 20 units does nothing, 19.99 fires.
TEST_F(Spawner, TwentyUnitsIsNotCloseEnough) {
    spawner.aa = true;
    stand_at(20);
    EXPECT_EQ(clones(), 0u);
    stand_at(19.99f);
    EXPECT_EQ(clones(), 1u);
}
