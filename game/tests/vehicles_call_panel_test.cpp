/*
 * Tests the panel that calls a vehicle to a point: ownership, free room, placing and the notices
 * shown on refusal. CallPanel builds a street with one slot for each ground vehicle and a
 * helicopter, and its tests invoke the panel's operations by name. A call goes through ownership
 * first, then the probes, and then either moves the existing vehicle or makes a new one. Obstacles
 * are put at worked-out points on the probes, so expected positions follow from the orientation of
 * obj and the panel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/animation/animator.h"
#include "engine/render/debug_lines.h"
#include "game/tests/vehicles_fixture.h"
#include "game/tests/walk_to.h"
#include "game/vehicles/call_car_panel.h"
#include "game/vehicles/destroy_object.h"
#include "game/vehicles/vehicle_call_panel.h"

using namespace engine;

namespace {

// obj stands at the origin facing +x, so its right is -z; the panel's own
// object faces -z. A ground vehicle then lands at
// obj + up + (0, 0, -1) + 3 * (1, 0, -1) / sqrt(2).
struct CallPanel : Street {
    SceneObject& obj = object("CallPoint");
    SceneObject& holder = object("CallPanel");
    SceneObject& buy = object("BuyFirst");
    SceneObject& no_room = object("NoRoom");
    SceneObject& template_car = object("CarTemplate", {0, 0, -300});
    SceneObject& heli = object("Heli", {40, 0, 40});
    VehicleCallPanel& panel = holder.add_component<VehicleCallPanel>();

    static constexpr float r = 0.70710678f;
    // In numbers about (2.121, 1, -3.121): up gives y = 1, the diagonal gives 3 * 0.7071 on x, and
    // z is -1 - 2.121.
    const Vec3 ground_place{3 * r, 1, -1 - 3 * r};

    CallPanel() {
        obj.transform().set_euler_angles({0, 90, 0});
        holder.transform().set_euler_angles({0, 180, 0});
        Animator& slide = holder.add_component<Animator>();
        slide.set_controller("call_panel");
        panel.moto = slot("MotoSlot");
        panel.car1 = slot("Car1Slot");
        panel.car2 = slot("Car2Slot");
        panel.Air = heli;
        panel.obj = obj;
        panel.buy = buy;
        panel.panel = no_room;
        panel.call_panel = slide;
        // Runs one frame with all references set, so the slots have their instances and the panel
        // has started before a test makes its first call.
        frame();
    }

    // The slot's instance is a copy of template_car standing at the marker. The marker is at the
    // origin, which is why an instance that was not called is expected at (0, 0, 0).
    SceneObject& slot(const char* name) {
        SceneObject& o = object(name);
        DestroyObject& s = o.add_component<DestroyObject>();
        s.myRoot = template_car;
        s.pos = object(std::string(name) + "Marker");
        s.vehicle = true;
        return o;
    }

    DestroyObject& slot_of(const Ref<SceneObject>& o) { return *o->get_component<DestroyObject>(); }

    void call(const char* operation) { world.invoke(panel, operation); }

    void obstacle(Vec3 at, float size = 0.5f) {
        BoxCollider& box = object("Obstacle", at).add_component<BoxCollider>();
        box.size = {size, size, size};
        // The size was changed after the collider was added, so the collider has to be told before
        // a probe can meet the new box.
        box.shape_changed();
    }
};

// Ties an operation to the Save field that marks its vehicle as owned and to the panel's slot, so
// one test body can serve all three ground vehicles.
struct GroundCall {
    const char* operation;
    std::int32_t Save::*owned;
    Ref<SceneObject> VehicleCallPanel::*slot;
};

const GroundCall ground_calls[] = {
    {"CallMoto", &Save::ind1, &VehicleCallPanel::moto},
    {"CallCar1", &Save::ind2, &VehicleCallPanel::car1},
    {"CallCar2", &Save::ind3, &VehicleCallPanel::car2},
};

}  // namespace

TEST(Mask, AnUnownedVehicleOnlyShowsTheBuyNotice) {
    for (const char* operation : {"CallMoto", "CallCar1", "CallCar2", "CallAir"}) {
        CallPanel s;
        for (Vec3 at : {Vec3{2 * CallPanel::r, 0.5f, -2 * CallPanel::r}, Vec3{10.795f, 1, 0.201f}})
            s.obstacle(at);  // on every probe: a cast would show the other notice
        // The fixture leaves this notice visible, so it is hidden first; otherwise the check below
        // would pass without the call doing anything.
        s.buy.set_active(false);
        s.call(operation);
        EXPECT_TRUE(s.buy.active_self()) << operation;
        EXPECT_FALSE(s.no_room.active_self()) << operation;
        EXPECT_EQ(s.heli.transform().position(), (Vec3{40, 0, 40})) << operation;
        EXPECT_EQ(s.slot_of(s.panel.moto).ob->transform().position(), (Vec3{})) << operation;
        EXPECT_EQ(s.errors(), 0u) << operation;
    }
}

TEST(Mask, AnObstacleOnTheGroundProbeShowsTheNoRoomNotice) {
    struct Case {
        float distance;  // of the obstacle's near face along the probe
        bool blocked;
    };
    for (const GroundCall& call : ground_calls) {
        for (const Case c : {Case{8.9f, true}, Case{9.1f, false}}) {
            CallPanel s;
            s.save.*call.owned = 1;
            // The probe runs diagonally and meets the box at a corner, which is 0.1 * sqrt(2) =
            // 0.141 from its centre. For a near face at 8.9 the centre goes to 9.041 along the
            // probe. The probe is 9 long, so 8.9 blocks it and 9.1 does not.
            const float centre = c.distance + 0.1f * std::sqrt(2.0f);  // a 0.2 box met at a corner
            s.obstacle({centre * CallPanel::r, 0.5f, -centre * CallPanel::r}, 0.2f);
            s.call(call.operation);
            EXPECT_EQ(s.no_room.active_self(), c.blocked) << call.operation << " " << c.distance;
            const Vec3 at = s.slot_of(s.panel.*call.slot).ob->transform().position();
            // Compares two truths: the vehicle stands at the call place exactly when the probe was
            // clear.
            EXPECT_EQ(distance(at, s.ground_place) < 1e-4f, !c.blocked) << call.operation << " " << c.distance;
        }
    }
}

TEST(Mask, ANearSlotsInstanceIsMovedAndAFarSlotGetsAFreshOne) {
    for (const GroundCall& call : ground_calls) {
        // The instance stands at the origin, so player_x is the player's distance from it. At
        // 129.9 it is moved; at 130.0 the limit is reached and a new one is made.
        for (const float player_x : {129.9f, 130.0f}) {
            CallPanel s;
            s.save.*call.owned = 1;
            s.traffic.vehicle_count = 8;
            walk_to(s.world, s.player, {player_x, 0, 0}, s.frame_seconds);
            DestroyObject& slot = s.slot_of(s.panel.*call.slot);
            const Ref<SceneObject> before = slot.ob;
            slot.ind = 1;  // tells the fresh clone apart
            s.call(call.operation);
            const bool cloned = player_x >= 130;
            SceneObject& called = *slot.ob;
            EXPECT_EQ(&called != before.try_get(), cloned) << call.operation << " at " << player_x;
            EXPECT_EQ(slot.ind, cloned ? 0 : 1) << call.operation;
            // A fresh clone takes one from the traffic count, 8 to 7, while moving an existing
            // vehicle leaves it alone.
            EXPECT_EQ(s.traffic.vehicle_count, cloned ? 7 : 8) << call.operation;
            EXPECT_NEAR(distance(called.transform().position(), s.ground_place), 0, 1e-4f) << call.operation;
            // The vehicle takes over obj's heading of 90 degrees.
            EXPECT_NEAR(called.transform().euler_angles().y, 90, 1e-3f) << call.operation;
            EXPECT_TRUE(before) << "the old instance is left where it was";
            if (cloned) {
                EXPECT_EQ(before->transform().position(), Vec3{});
            }
            EXPECT_EQ(s.errors(), 0u);
        }
    }
}

TEST(Mask, TheHelicopterIsPlacedOnlyWhenBothItsProbesAreClear) {
    struct Case {
        const char* name;
        Vec3 obstacle;  // on probe A, probe B, or neither
        bool placed;
    };
    // Probe A runs from (3, 1, 2) to (16, 1, -1), and its obstacle sits 8 along it. Probe B is 8
    // long and its obstacle sits 5 along it. The third obstacle is at height 20, far above both.
    const Case cases[] = {
        {"probe A blocked", {10.795f, 1, 0.201f}, false},
        {"probe B blocked", {4.472f, 1, 2.236f}, false},
        {"both clear", {0, 20, 0}, true},
    };
    for (const Case& c : cases) {
        CallPanel s;
        s.save.ind4 = 1;
        s.obstacle(c.obstacle);
        s.traffic.vehicle_count = 8;
        s.call("CallAir");
        EXPECT_EQ(s.no_room.active_self(), !c.placed) << c.name;
        // obj - 3 * panel's right + 2 * up + 5 * obj's forward
        const Vec3 expected = c.placed ? Vec3{8, 2, 0} : Vec3{40, 0, 40};
        const Vec3 at = s.heli.transform().position();
        EXPECT_NEAR(distance(at, expected), 0, 1e-4f) << c.name;
        EXPECT_EQ(s.traffic.vehicle_count, 8) << c.name;
    }
}

TEST(Mask, EachNoticeRoutineHidesBothNoticesASecondAfterItsCall) {
    CallPanel s;
    s.save.ind1 = 1;
    s.buy.set_active(false);
    s.call("CallCar1");  // unowned: buy
    EXPECT_FALSE(s.no_room.active_self()) << "hidden before the first frame";
    s.run_seconds(0.5f);
    s.obstacle({2 * CallPanel::r, 0.5f, -2 * CallPanel::r});
    s.call("CallMoto");  // blocked: no room
    EXPECT_TRUE(s.buy.active_self());
    EXPECT_TRUE(s.no_room.active_self());
    // Now 1.02 s after the first call but just 0.52 s after the second, so the routine still
    // pending from the second call cannot be what hid them.
    s.run_seconds(0.52f);
    EXPECT_FALSE(s.buy.active_self());
    EXPECT_FALSE(s.no_room.active_self()) << "the first call's routine hides the second notice early";
    // Lets the second call's routine run out, at about 1.5 s, so that it cannot cut the next
    // notice short. The obstacle is still there, so the next call is blocked again.
    s.run_seconds(1);
    s.call("CallMoto");  // alone, its notice lasts the full second
    s.run_seconds(0.9f);
    EXPECT_TRUE(s.no_room.active_self());
    s.run_seconds(0.12f);
    EXPECT_FALSE(s.no_room.active_self());
}

TEST(Mask, ThePanelClosesItselfFiveSecondsAfterOpening) {
    CallPanel s;
    auto state = [&] { return s.panel.call_panel->current_state().name; };
    // The operation is a toggle, and opening also schedules the same operation to run five seconds
    // later.
    s.call("OpenClosePanel");
    s.frame();
    EXPECT_TRUE(s.panel.ind);
    EXPECT_EQ(state(), "Open");
    s.run_seconds(4.9f);
    EXPECT_TRUE(s.panel.ind);
    s.run_seconds(0.2f);
    EXPECT_FALSE(s.panel.ind);
    EXPECT_EQ(state(), "Closed");

    s.call("OpenClosePanel");
    s.run_seconds(2);
    s.call("OpenClosePanel");  // closed by the player: no automatic close left
    // Left scheduled, the first opening's toggle would fire at 5 s. The panel is reopened at 4 s,
    // so it would close after one second instead of five.
    EXPECT_FALSE(s.panel.is_scheduled("OpenClosePanel"));
    s.run_seconds(2);
    s.call("OpenClosePanel");  // a fresh five seconds
    s.run_seconds(4.9f);
    EXPECT_TRUE(s.panel.ind);
    EXPECT_EQ(state(), "Open");
    s.run_seconds(0.2f);
    EXPECT_FALSE(s.panel.ind);
}

TEST(Mask, DrawsItsThreeProbesEveryFrame) {
    CallPanel s;
    s.frame();
    const auto& lines = s.world.service<DebugLines>().lines();
    // The fixture has already run a frame before this one, so a count of three also shows that
    // lines do not pile up from frame to frame.
    ASSERT_EQ(lines.size(), 3u);
    const Vec3 starts[] = {{0, 0.5f, 0}, {3, 1, 2}, {0, 1, 0}};
    // 9 along the ground diagonal, 13 * forward + 3 * right unnormalised, 8 to the front left
    const Vec3 ends[] = {{9 * CallPanel::r, 0.5f, -9 * CallPanel::r}, {16, 1, -1}, {7.155f, 1, 3.578f}};
    for (int i = 0; i < 3; ++i) {
        // The tolerance is wider than for positions elsewhere because the expected ends are
        // rounded to three decimals.
        EXPECT_NEAR(distance(lines[i].from, starts[i]), 0, 1e-3f) << i;
        EXPECT_NEAR(distance(lines[i].to, ends[i]), 0, 1e-3f) << i;
        EXPECT_EQ(lines[i].color, DebugLines::red);
    }
}

TEST(Mask, ASlotWithoutADestroyObjectEndsTheCallWithALogLine) {
    CallPanel s;
    s.save.ind2 = 1;
    s.traffic.vehicle_count = 8;
    // The vehicle is owned and the probe is clear, so the call gets as far as the slot and stops
    // there, before the traffic count changes.
    s.panel.car1 = s.object("BareSlot");
    s.call("CallCar1");
    EXPECT_EQ(s.errors(), 1u);
    EXPECT_TRUE(s.world.log().contains("car1's DestroyObject"));
    EXPECT_EQ(s.traffic.vehicle_count, 8);
}

TEST(CallCarPanel, IsRegisteredWithNoFieldsOrOperations) {
    const ClassInfo* info = ClassRegistry::global().find("CallCarPanel");
    // An ASSERT, since info is dereferenced in the checks that follow.
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->fields.empty());
    EXPECT_TRUE(info->operations.empty());
}
