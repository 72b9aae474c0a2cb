/*
 * Checks two kinds of slot that remove their object when the player is far away and bring it back
 * later. DestroyObject goes by distance alone, has a marker follow its instance and keeps the
 * traffic manager's counts in step. OutOfSightRecyclingSlot also requires that no camera sees its
 * body. In both, ind is 0 while the instance exists and 1 while it is removed, and the template is
 * left in place.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/tests/vehicles_fixture.h"
#include "game/tests/walk_to.h"
#include "game/vehicles/destroy_object.h"
#include "game/vehicles/out_of_sight_recycling_slot.h"

using namespace engine;

namespace {

// A recycling slot at the origin for a car template, with its marker.
struct Slot : Street {
    SceneObject& car = object("CarTemplate", {500, 0, 500});
    DestroyObject& slot = make_slot(object("Slot"));

    // Takes the object to sit on, so that a second slot can share the car template while having a
    // marker of its own.
    DestroyObject& make_slot(SceneObject& at) {
        DestroyObject& s = at.add_component<DestroyObject>();
        s.myRoot = car;
        s.pos = object("Marker");
        s.vehicle = true;
        return s;
    }

    void player_at(float x) { walk_to(world, player, {x, 0, 0}, frame_seconds); }
};

}  // namespace

TEST(DestroyObject, StartsWithAnInstanceAtTheSlotThatTheMarkerFollows) {
    Slot s;
    // Turned before the first frame, which creates the instance, so the yaw of 90 must come from
    // the slot.
    s.slot.object().transform().set_euler_angles({0, 90, 0});
    s.frame();
    SceneObject& instance = *s.slot.ob;
    EXPECT_EQ(instance.transform().position(), Vec3{});
    EXPECT_NEAR(instance.transform().euler_angles().y, 90, 1e-3f);
    instance.transform().set_position({7, 0, 2});
    s.frame();
    EXPECT_EQ(s.slot.pos->transform().position(), (Vec3{7, 0, 2}));
}

TEST(DestroyObject, RemovesPastClearDistanceAndBringsBackWithinIt) {
    Slot s;
    s.traffic.vehicle_count = 10;
    s.frame();
    const Ref<SceneObject> first = s.slot.ob;
    first->transform().set_position({3, 0, 0});
    first->transform().set_euler_angles({0, 45, 0});
    s.frame();

    // The marker is at x = 3 and the clear distance is 200. At 203 the player is exactly 200 away,
    // which neither removes nor restores; 203.5 removes, and 202.5 restores.
    s.player_at(203);  // exactly clearDistance from the marker
    EXPECT_TRUE(first);
    EXPECT_EQ(s.slot.ind, 0);

    s.player_at(203.5f);
    EXPECT_FALSE(first);
    EXPECT_EQ(s.slot.ind, 1);
    // The count was set to 10 before the first instance appeared, so 9 shows that only removal and
    // return change it, not the start.
    EXPECT_EQ(s.traffic.vehicle_count, 9);
    EXPECT_TRUE(s.world.log().contains(to_string(Vec3{3, 0, 0})));

    s.player_at(203);  // exactly clearDistance again: stays removed
    EXPECT_EQ(s.slot.ind, 1);
    EXPECT_EQ(s.traffic.vehicle_count, 9);

    s.player_at(202.5f);
    EXPECT_EQ(s.slot.ind, 0);
    EXPECT_EQ(s.traffic.vehicle_count, 10);
    const Transform& back = s.slot.ob->transform();
    // The instance returns where it was removed, not at the slot, with its yaw kept and its height
    // raised by 1.
    EXPECT_EQ(back.position(), (Vec3{3, 1, 0}));
    EXPECT_NEAR(back.euler_angles().y, 45, 1e-3f);
    EXPECT_EQ(s.errors(), 0u);
}

TEST(DestroyObject, KeepsTheCountsOfItsKind) {
    struct Case {
        bool human, vehicle;
        int pedestrians, vehicles;  // after the removal
    };
    // The two flags work independently: with both set, one removal lowers both counts, and with
    // neither set it lowers none.
    for (const Case c :
         {Case{false, false, 20, 10}, Case{true, false, 19, 10}, Case{false, true, 20, 9}, Case{true, true, 19, 9}}) {
        Slot s;
        s.slot.human = c.human;
        s.slot.vehicle = c.vehicle;
        s.traffic.pedestrian_count = 20;
        s.traffic.vehicle_count = 10;
        s.player_at(300);
        EXPECT_EQ(s.traffic.pedestrian_count, c.pedestrians) << c.human << c.vehicle;
        EXPECT_EQ(s.traffic.vehicle_count, c.vehicles) << c.human << c.vehicle;
        s.player_at(0);
        EXPECT_EQ(s.traffic.pedestrian_count, 20);
        EXPECT_EQ(s.traffic.vehicle_count, 10);
    }
}

TEST(DestroyObject, SlotsSharingATemplateEachBringBackTheirOwn) {
    Slot s;
    DestroyObject& other = s.make_slot(s.object("OtherSlot", {0, 0, 50}));
    s.frame();
    s.slot.ob->transform().set_position({-4, 0, 0});
    other.ob->transform().set_position({0, 0, 60});
    // Far enough to clear both slots, which then have to restore their own saved places from the
    // one template.
    s.player_at(1000);
    s.player_at(0);
    EXPECT_EQ(s.slot.ob->transform().position(), (Vec3{-4, 1, 0}));
    EXPECT_EQ(other.ob->transform().position(), (Vec3{0, 1, 60}));
    EXPECT_EQ(s.car.transform().position(), (Vec3{500, 0, 500})) << "the template itself stays as it is";
}

TEST(DestroyObject, WithoutAPlayerReferenceOnlyTheMarkerFollows) {
    Slot s;
    // Tag, name and manager reference are all taken away, so that the slot has no way left to find
    // the player.
    s.player.set_tag("Untagged");
    s.player.set_name("Someone");
    s.traffic.player.reset();
    s.frame();
    // 900 is far past the clear distance of 200 from the object at the origin, so the instance
    // would go if that object still counted as the player.
    s.slot.ob->transform().set_position({900, 0, 0});
    s.run_seconds(0.1f);
    EXPECT_EQ(s.slot.ind, 0);
    EXPECT_EQ(s.slot.pos->transform().position(), (Vec3{900, 0, 0}));
    EXPECT_EQ(s.errors(), 0u);
}

namespace {

// An out-of-sight slot (Destry2) at the origin whose template stands 10 units ahead; the
// slot's body is watched by a camera that can look away.
struct OutOfSight : Street {
    SceneObject& lamp = object("LampTemplate", {0, 0, 10});
    SceneObject& eye = object("Eye", {0, 1, -20});
    Camera& camera = eye.add_component<Camera>();
    OutOfSightRecyclingSlot& slot = make_slot();

    OutOfSightRecyclingSlot& make_slot() {
        OutOfSightRecyclingSlot& s = object("Slot").add_component<OutOfSightRecyclingSlot>();
        s.myRoot = lamp;
        // The watched renderer is the template's, not the clone's, so there is still something to
        // be seen while the clone is removed.
        s.myBody = lamp.add_component<Renderer>();
        return s;
    }

    // Clones share the template's name, so the roots with that name are counted and the template
    // is subtracted.
    int lamps() const {
        int n = 0;
        for (Scene* scene : world.loaded_scenes())
            for (SceneObject* root : scene_roots(*scene)) n += root->name() == "LampTemplate";
        return n - 1;  // the template
    }
};

}  // namespace

TEST(OutOfSightRecyclingSlot, RemovesAndBringsBackOnlyWhileUnseen) {
    OutOfSight s;
    s.lamp.transform().set_euler_angles({0, 30, 0});
    s.frame();
    ASSERT_EQ(s.lamps(), 1);

    s.player.transform().set_position({0, 0, 45});  // 35 from the template
    s.run_seconds(0.1f);
    EXPECT_EQ(s.lamps(), 1) << "seen, so it stays";

    s.camera.set_enabled(false);
    s.frame();
    EXPECT_EQ(s.slot.ind, 1);
    // ind changes in the first unseen frame; the clone itself is counted a frame later.
    s.frame();
    EXPECT_EQ(s.lamps(), 0);

    // The two distances have different origins: removal is measured from the template and return
    // from the slot.
    s.player.transform().set_position({0, 0, -20});  // 20 from the slot, 30 from the template
    s.camera.set_enabled(true);
    s.frame();
    EXPECT_EQ(s.slot.ind, 1) << "seen, so it stays away";
    s.camera.set_enabled(false);
    s.frame();
    EXPECT_EQ(s.slot.ind, 0);
    ASSERT_EQ(s.lamps(), 1);
    // One more unseen frame at the same spot shows that the slot does not remove again what it has
    // just brought back.
    s.frame();
    EXPECT_EQ(s.lamps(), 1) << "30 from the template is not past the distance";
    EXPECT_EQ(s.errors(), 0u);
}
