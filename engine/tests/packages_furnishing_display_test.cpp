/*
 * Runs the furnishing clean-up on a small hierarchy and checks the new paths, the world positions
 * and the log. The lists are filled first, clean_up() then sorts the listed objects into groups
 * under the display's own object, and a second run shows that repeating it changes nothing.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/packages/furnishing_display.h"

using namespace engine;

TEST(FurnishingDisplay, CleanUpRegroupsMeshesAndCollidersAndRemovesAuxiliaries) {
    World world;
    SceneObject& hall = world.create_object("Hall");
    SceneObject& room = world.create_object("Room");
    room.set_parent(&hall);
    room.transform().set_position({10, 0, 0});
    auto child = [&](const char* name, Vec3 at) -> SceneObject& {
        SceneObject& o = world.create_object(name);
        o.set_parent(&room);
        o.transform().set_position(at);
        return o;
    };
    SceneObject& sofa = child("Sofa", {11, 0, 2});
    SceneObject& sofa_box = child("SofaBox", {11, 0, 2});
    SceneObject& marker = child("Marker", {12, 0, 0});
    SceneObject& lamp = world.create_object("Lamp");  // a mesh outside the room
    lamp.transform().set_position({-3, 1, 0});

    auto& display = room.add_component<FurnishingDisplay>();
    // The hall is the room's parent, so moving it under the room would close a loop in the
    // hierarchy. It is refused with a log line and left out of the count, giving 2 meshes from 3
    // entries.
    display.meshes = {sofa, lamp, hall};
    display.colliders = {sofa_box};
    display.auxiliaries = {marker};
    display.clean_up();
    world.step(0.02f);

    EXPECT_EQ(sofa.path(), "Hall/Room/Meshes/Sofa");
    EXPECT_EQ(lamp.path(), "Hall/Room/Meshes/Lamp");
    EXPECT_EQ(sofa_box.path(), "Hall/Room/Colliders/SofaBox");
    EXPECT_EQ(hall.parent(), nullptr);
    EXPECT_TRUE(world.log().contains("furnishing: 'Hall' holds the display itself and stays where it is"));
    // The lamp keeps its world position although its new parent stands at x = 10.
    EXPECT_NEAR(lamp.transform().position().x, -3, 1e-5);
    EXPECT_NEAR(sofa.transform().position().z, 2, 1e-5);
    EXPECT_EQ(world.find("Marker"), nullptr);
    EXPECT_TRUE(world.log().contains(
        "furnishing: 'Hall/Room' cleaned up: 2 mesh and 1 collider objects regrouped, 1 auxiliary objects removed"));

    display.clean_up();  // a second run finds everything in place
    // The two children are the Meshes and Colliders groups, reused instead of created again.
    EXPECT_EQ(room.child_count(), 2u);
    EXPECT_TRUE(world.log().contains("0 mesh and 0 collider objects regrouped, 0 auxiliary objects removed"));
}
