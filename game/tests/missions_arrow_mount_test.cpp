// The guide arrows ride over whatever carries the player; one points at the next mission.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/missions/guide_arrow_mount.h"
#include "game/missions/next_mission_guide.h"

using namespace engine;

namespace {

// Checks two guide arrows in worlds built in code, without a scene file. The fixture gives a
// player, a car and a helicopter boxes of known size, so the arrow's expected place can be worked
// out by hand; a test seats the player by parenting it, steps a frame and reads where the mount
// has put the arrow. The last test uses a bare world of its own, in which a guide chooses among
// mission starts. Both components act during a frame, so a change needs a world.step before its
// result is read.
struct Carriers {
    World world;
    SceneObject& player = world.create_object("Player");
    SceneObject& car = world.create_object("Car");
    SceneObject& car_seat = world.create_object("Seat");
    SceneObject& heli = world.create_object("Helicopter");
    SceneObject& heli_seat = world.create_object("Seat");
    SceneObject& arrow = world.create_object("Arrow");
    GuideArrowMount& mount = world.create_object("ArrowMount").add_component<GuideArrowMount>();

    Carriers() {
        solid(player, {0.8f, 1.8f, 0.8f}, {0, 0.9f, 0});
        solid(car, {2, 1.5f, 4}, {0, 0.25f, 0});        // body top 1 over the car's origin
        // Its top is 9 / 2 = 4.5 over the car; if it were measured, the arrow would float at 5.5
        // instead of 2.
        auto& zone = car.add_component<BoxCollider>();  // a trigger taller than the body: not the top
        zone.is_trigger = true;
        zone.size = {2, 9, 4};
        solid(heli, {4, 3, 8}, {0, 1.5f, 0});
        car_seat.set_parent(&car);
        // The seated player's box ends at -1 + 1.8 = 0.8, below the body's top of 1, so it cannot
        // raise the expected height.
        car_seat.transform().set_local_position({0, -1, 0});  // low in the body: the driver's head under its top
        heli_seat.set_parent(&heli);
        player.transform().set_position({10, 0, 10});
        car.transform().set_position({50, 0, 0});
        car.transform().set_euler_angles({0, 90, 0});  // facing +x
        heli.transform().set_position({0, 30, 80});
        mount.arrow = arrow;
        mount.player = player;
        mount.clearance = 1;
        mount.ahead = 2;
    }

    static void solid(SceneObject& o, Vec3 size, Vec3 center) {
        auto& box = o.add_component<BoxCollider>();
        box.size = size;
        box.center = center;
    }
    // Zeroing the local place and turn puts the player exactly on the seat, wherever it stood
    // before.
    void seat(SceneObject& seat, bool hide_player) {
        player.set_parent(&seat, false);
        player.transform().set_local_position({});
        player.transform().set_local_rotation({});
        if (hide_player) player.set_active(false);
    }
};

void expect_near(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

}  // namespace

TEST(ArrowMount, FloatsOverTheTopOfWhatCarriesThePlayerAndAheadOfIt) {
    enum class In { foot, car, helicopter };
    struct Case {
        In in;
        Vec3 over;  // the arrow's place: clearance 1 over the carrier's top, 2 ahead
    };
    // On foot the height is 1.8 + 1 = 2.8, and in the helicopter 30 + 3 + 1 = 34. The car faces
    // +x, so its 2 ahead are added to x: 50 + 2 = 52.
    for (const Case& c :
         {Case{In::foot, {10, 2.8f, 12}}, Case{In::car, {52, 2, 0}}, Case{In::helicopter, {0, 34, 82}}}) {
        SCOPED_TRACE(static_cast<int>(c.in));
        Carriers w;
        if (c.in == In::car) w.seat(w.car_seat, false);
        if (c.in == In::helicopter) w.seat(w.heli_seat, true);  // aboard, the player is hidden
        w.world.step(0.02f);
        SceneObject* carrier = c.in == In::car ? &w.car : c.in == In::helicopter ? &w.heli : &w.player;
        // The parent is the vehicle itself, not the seat that the player hangs from.
        EXPECT_EQ(w.arrow.parent(), carrier);
        expect_near(w.arrow.transform().position(), c.over);
    }
}

TEST(ArrowMount, AHiddenArrowComesBackToThePlayerLeavingAVehicleAndStaysWhereItWas) {
    Carriers w;
    w.seat(w.car_seat, false);
    w.world.step(0.02f);
    ASSERT_EQ(w.arrow.parent(), &w.car);
    w.arrow.set_active(false);
    w.player.set_parent(nullptr);
    w.world.step(0.02f);
    EXPECT_EQ(w.arrow.parent(), &w.player);
    // The parent has changed but the world place has not: a hidden arrow is handed over without
    // being placed anew over the player.
    expect_near(w.arrow.transform().position(), {52, 2, 0});
    // An arrow still parented to the car would be destroyed along with it.
    w.world.destroy(w.car);
    w.world.step(0.02f);
    EXPECT_FALSE(w.arrow.destroyed());
}

TEST(NextMission, TheArrowPointsAtTheNearestMissionOfferedWhileNoneRuns) {
    World world;
    SceneObject& player = world.create_object("Player");
    SceneObject& mission_arrow = world.create_object("Arrow");
    mission_arrow.set_active(false);
    SceneObject& arrow = world.create_object("NextArrow");
    auto& turn = arrow.add_component<LookAtTargetController>();
    auto& guide = world.create_object("Guide").add_component<NextMissionGuide>();
    guide.arrow = turn;
    guide.mission_arrow = mission_arrow;
    guide.player = player;
    std::vector<SceneObject*> starts;
    for (float z : {30.0f, 10.0f, -20.0f}) {
        SceneObject& start = world.create_object("Start");
        start.transform().set_position({0, 0, z});
        starts.push_back(&start);
        guide.starts.push_back(start);
    }
    starts[1]->set_active(false);  // done: its start object is hidden
    world.step(0.02f);
    EXPECT_TRUE(arrow.active_self());
    // From the origin the starts still offered are 30 and 20 away, so the one behind the player
    // wins; direction plays no part.
    EXPECT_EQ(turn.Target.try_get(), starts[2]);
    player.transform().set_position({0, 0, 20});
    world.step(0.02f);
    // From z = 20 the distances are now 10 and 40, so the choice is made again and not kept from
    // the first frame.
    EXPECT_EQ(turn.Target.try_get(), starts[0]) << "the nearest from where the player is now";
    mission_arrow.set_active(true);  // a mission runs, or the arrow shows another way
    world.step(0.02f);
    EXPECT_FALSE(arrow.active_self());
    mission_arrow.set_active(false);
    starts[0]->set_active(false);
    starts[2]->set_active(false);
    world.step(0.02f);
    EXPECT_FALSE(arrow.active_self()) << "every mission done";
}
