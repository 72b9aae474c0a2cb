/*
 * Checks the doors that load a level when the player walks in. The fixture wires a door, its
 * effect, the player and an ad service in a street scene, and waits for the ads to load. Tests
 * then send trigger events by hand, let time pass, and look at the active scene, the effect and
 * the number of ads logged. Timing matters, since the load comes a moment after the entry.
 */
#include <gtest/gtest.h>

#include "engine/core/class_registry.h"
#include "engine/physics/collider.h"
#include "engine/sdk/ad_simulation.h"
#include "game/flow/load_scene.h"
#include "game/services/ad.h"
#include "game/tests/flow_fixture.h"

namespace {

struct Door : ::testing::Test {
    engine::World world{test_content()};
    engine::Scene& street = world.scenes().create_scene("Street");
    engine::SceneObject& effect = world.create_object("Effect");
    engine::SceneObject& player = world.create_object("Player");
    engine::Collider& player_collider = player.add_component<engine::BoxCollider>();
    engine::Collider& stranger = world.create_object("Car").add_component<engine::BoxCollider>();
    engine::SceneObject& door_object = world.create_object("Door");
    // Points at the door set up last by use, so a test can change its level afterwards.
    LoadScene* door = nullptr;

    Door() {
        Ad& ad = world.create_object("Ads").add_component<Ad>();
        ad.interID = "inter-unit";
        ad.gameID = "game-7";
        effect.set_active(false);
        use(door_object.add_component<LoadScene>(), "Level2");
        world.run_frames(6, test_frame);  // the ads load
    }

    // A null level leaves the door's own value in place, which the city door test depends on.
    void use(LoadScene& d, const char* level) {
        door = &d;
        door->player = player;
        door->effect = effect;
        if (level) door->level = level;
    }
    // Either kind of ad counts as one request, so the total does not depend on which one was
    // shown.
    std::size_t ad_requests() {
        return world.log().count("ads: interstitial shown") +
               world.log().count("ads: secondary placement 'video' shown");
    }
    std::string scene() { return world.scenes().active_scene_name(); }
};

}  // namespace

TEST_F(Door, OnlyThePlayerOpensIt) {
    world.send_trigger(door_object, stranger, engine::TriggerPhase::enter);
    run_seconds(world, 1.5f);
    EXPECT_FALSE(effect.active_self());
    EXPECT_EQ(scene(), "Street");
    EXPECT_EQ(ad_requests(), 0u);
}

TEST_F(Door, PlayerEntryPlaysTheEffectAndLoadsTheLevelAfterAnInterstitial) {
    world.send_trigger(door_object, player_collider, engine::TriggerPhase::enter);
    EXPECT_TRUE(effect.active_self());
    // The two waits bracket the delay: nothing has loaded after 0.68 s, and the level is active by
    // 0.74 s.
    run_seconds(world, 0.68f);
    EXPECT_EQ(scene(), "Street");
    run_seconds(world, 0.06f);
    EXPECT_EQ(scene(), "Level2");
    world.run_frames(4, test_frame);
    EXPECT_EQ(ad_requests(), 1u);
}

TEST_F(Door, EachEntryWithinTheDelaySchedulesItsOwnLoad) {
    door->level = "Nowhere";  // no scene switch cancels the second load
    world.send_trigger(door_object, player_collider, engine::TriggerPhase::enter);
    // The second entry comes before the first load is due, and the last second is long enough for
    // both. An unknown scene makes each attempt leave its own log line, so two lines mean two
    // loads.
    run_seconds(world, 0.3f);
    world.send_trigger(door_object, player_collider, engine::TriggerPhase::enter);
    run_seconds(world, 1.0f);
    EXPECT_EQ(world.log().count("no scene named 'Nowhere'"), 2u);
    EXPECT_EQ(ad_requests(), 2u);
    EXPECT_EQ(scene(), "Street");
}

TEST_F(Door, StoppedClockHoldsTheLoad) {
    world.send_trigger(door_object, player_collider, engine::TriggerPhase::enter);
    // The delay runs on scaled time: three real seconds at scale 0 do not move it, and it finishes
    // only once the clock runs again.
    world.time().set_time_scale(0);
    run_seconds(world, 3.0f);
    EXPECT_EQ(scene(), "Street");
    world.time().set_time_scale(1);
    run_seconds(world, 0.8f);
    EXPECT_EQ(scene(), "Level2");
}

TEST_F(Door, CityDoorAlwaysGoesToTheCity) {
    const engine::ClassInfo* city = engine::ClassRegistry::global().find("LoadCity");
    ASSERT_NE(city, nullptr);
    // LoadCity exposes no level field, so scene content cannot send this door elsewhere.
    EXPECT_EQ(city->find_field("level"), nullptr);
    engine::SceneObject& gate = world.create_object("CityGate");
    auto& city_door = static_cast<LoadScene&>(gate.add_component(city->instantiate()));
    use(city_door, nullptr);
    world.send_trigger(gate, player_collider, engine::TriggerPhase::enter);
    run_seconds(world, 0.8f);
    EXPECT_EQ(scene(), "ToCity");
}
