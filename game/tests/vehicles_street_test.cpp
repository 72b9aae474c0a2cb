// The vehicle components from scene data: a street with a purchase point, the
// call panel and a recycled motorbike, the helicopter, a lake and a horse.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/scene_manager.h"
#include "engine/core/settings_store.h"
#include "engine/core/world.h"
#include "engine/tests/log_problems.h"
#include "game/tests/progress_hud.h"
#include "game/tests/walk_to.h"
#include "game/vehicles/destroy_object.h"
#include "game/vehicles/heli.h"

using namespace engine;

// One continuous playthrough: each stage starts from the state the previous one left, so the order
// of the blocks matters. The problem check after the first step separates faults in loading and
// starting the scene from those that the walk causes.
TEST(VehiclesStreet, BuyTheMotorbikeCallItAndVisitTheHelicopterLakeAndHorse) {
    World world{ProgressHud::config()};
    world.settings().set_int("money", 5000);
    world.scenes().load("vehicles_street");
    world.step(0.02f);
    ASSERT_EQ(problems(world), "");
    SceneObject& player = *world.find("Player");
    Save& save = *Save::save;

    walk_to(world, player, {0, 0, -10});
    SceneObject& buy_button = *world.find_path("BuyButton");
    ASSERT_TRUE(buy_button.active_self());
    world.invoke(*world.find("MotoShop")->get_component("buyMoto"), "Buy");
    // The purchase uses up the whole 5000 put into the settings before the scene was loaded.
    EXPECT_EQ(save.money, 0);
    EXPECT_EQ(world.find("Till")->get_component<AudioSource>()->play_count(), 1);
    walk_to(world, player, {0, 0, 0});
    EXPECT_EQ(world.find("MotoShop"), nullptr);
    EXPECT_EQ(world.settings().get_int("ind1"), 1);

    world.invoke(*world.find("CallPanel")->get_component("mask"), "CallMoto");
    const DestroyObject& slot = *world.find("MotoSlot")->get_component<DestroyObject>();
    // The instance is read only after the call, because calling a vehicle may replace the one in
    // the slot.
    const SceneObject& bike = *slot.ob;
    EXPECT_EQ(bike.name(), "Motorbike");
    EXPECT_EQ(bike.tag(), "Vehicle");
    const float r = 0.70710678f;  // the call point faces +z: the bike lands front right of it
    // The expected place is about {2.121, 1, 8.121}: 3 * 0.7071 = 2.121 sideways, and 5 + 1 +
    // 2.121 forward.
    EXPECT_NEAR(distance(bike.transform().position(), {3 * r, 1, 5 + 1 + 3 * r}), 0, 1e-4f);

    // Heli offers boarding only while ind4 is 1, so this has to be set before the player stands by
    // the helicopter.
    save.ind4 = 1;
    walk_to(world, player, {30, 0, 30});
    world.step(0.02f);  // offered from the steps the player stays by
    EXPECT_TRUE(world.find_path("GetIn")->active_self());
    world.invoke(*world.find("Helicopter/Cabin")->get_component<Heli>(), "In");
    world.step(0.02f);
    EXPECT_EQ(player.parent(), world.find_path("Helicopter/Seat"));
    world.invoke(*world.find("Helicopter/Cabin")->get_component<Heli>(), "Out");
    world.step(0.02f);
    // Getting out must leave the player at the exit point in world space, even though the seat was
    // the parent until then.
    EXPECT_EQ(player.transform().position(), (Vec3{24, 0, 30}));

    walk_to(world, player, {0, 16, 80});
    // The walk put the player at 16; the lake's enter event raised that to the swimming height
    // within the same step.
    EXPECT_FLOAT_EQ(player.transform().position().y, 17.7f);
    EXPECT_FALSE(world.find_path("JumpButton")->active_self());

    walk_to(world, player, {-30, 0, 0});
    EXPECT_TRUE(world.find_path("MountButton")->active_self());
    EXPECT_EQ(problems(world), "");
}
