/*
 * Checks that one CleanupScene call reaches the furnishing displays of two loaded scenes, not just
 * those of one. Each room gets a display with a marker object as its auxiliary; after a frame both
 * markers must be gone and the log must hold one line per display.
 */
#include <gtest/gtest.h>

#include "engine/packages/furnishing_display.h"
#include "game/flow/clean_up_all.h"
#include "game/tests/flow_fixture.h"

TEST(CleanUpAll, CleansEveryDisplayOfTheLoadedScenes) {
    engine::World world;
    engine::Scene& house = world.scenes().create_scene("House");
    engine::Scene& garden = world.scenes().create_scene("Garden");
    auto room = [&](const char* name, engine::Scene& scene) -> engine::SceneObject& {
        engine::SceneObject& o = world.create_object(name, &scene);
        engine::SceneObject& marker = world.create_object(std::string(name) + "Marker", &scene);
        o.add_component<engine::FurnishingDisplay>().auxiliaries = {marker};
        return o;
    };
    room("Kitchen", house);
    room("Shed", garden);
    world.create_object("Tidy").add_component<CleanUpAll>().CleanupScene();
    world.step(test_frame);
    EXPECT_EQ(world.find("KitchenMarker"), nullptr);
    EXPECT_EQ(world.find("ShedMarker"), nullptr);
    EXPECT_EQ(world.log().count("cleaned up"), 2u);
}
