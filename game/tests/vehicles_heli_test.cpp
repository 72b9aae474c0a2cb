/*
 * Checks how the player gets into and out of the helicopter, when getting in is offered, when the
 * landing station's button shows and what the map does to the controls. Helipad builds the scene
 * and runs one frame, so a test begins with a parked, empty machine. Tests then call In, Out,
 * MapOpen or MapClose, or bring colliders to the cabin, and read the result from the enabled and
 * active flags around it. Leaving has to undo boarding, so expect_parked serves both the fresh
 * scene and the one after Out.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/packages/follow_camera/follow_camera.h"
#include "engine/packages/helicopter/helicopter_controller.h"
#include "engine/packages/helicopter/rotor_spinner.h"
#include "engine/physics/rigidbody.h"
#include "engine/tests/expect_near.h"
#include "game/cameras/heli_camera.h"
#include "game/tests/vehicles_fixture.h"
#include "game/vehicles/heli.h"
#include "game/vehicles/heli_station.h"

using namespace engine;

namespace {

// The helicopter as the scene builds it: a root with the flight controller,
// rotor spinner and body, a child with Heli, HeliStation and the volume, the
// seat; the player with its body; the game camera with both cameras.
struct Helipad : Street {
    SceneObject& root = object("Helicopter", {10, 0, 10});
    HelicopterController& flight = root.add_component<HelicopterController>();
    RotorSpinner& rotor = root.add_component<RotorSpinner>();
    Rigidbody& body = root.add_component<Rigidbody>();
    // Members are initialised in declaration order, so root has to stand above the children that
    // child_of hangs on it.
    SceneObject& rotor_blades = child_of(root, "Rotor", {0, 2, 0});
    SceneObject& seat = child_of(root, "Seat", {0, 1, 0.5f});
    SceneObject& cabin = child_of(root, "Cabin", {});
    SceneObject& player_body = object("Walker", {0, 0, 0});
    Rigidbody& player_rigid = player_body.add_component<Rigidbody>();
    SceneObject& camera = object("GameCamera");
    FollowCamera& follow = camera.add_component<FollowCamera>();
    SceneObject& get_in = object("GetIn");
    SceneObject& get_out = object("GetOut");
    SceneObject& station_button = object("GetOutButton");
    SceneObject& main_panel = object("MainPanel");
    SceneObject& heli_panel = object("HeliPanel");
    SceneObject& sound = object("HeliSound");
    SceneObject& target = object("AboardMarker");
    SceneObject& exit_marker = object("OutPos", {14, 0, 6});
    Animator& animation = object("Animation").add_component<Animator>();
    Heli* heli = nullptr;
    HeliCamera* heli_camera = nullptr;

    Helipad() {
        root.set_tag("Heli");
        rotor.rotor = rotor_blades;
        // With gravity off, neither body falls during the frames a test runs, so positions change
        // only where a test or the vehicle code changes them.
        body.use_gravity = false;
        player_rigid.use_gravity = false;
        heli_camera = &camera.add_component<HeliCamera>();
        // The cabin is inactive while Heli and HeliStation receive their references, so that
        // neither wakes with empty fields. Activating it afterwards wakes both, and the frame lets
        // their first update run before a test looks.
        cabin.set_active(false);
        cabin.add_component<BoxCollider>().is_trigger = true;
        heli = &cabin.add_component<Heli>();
        heli->GetIn = get_in;
        heli->GetOut = get_out;
        heli->Player = player_body;
        heli->PlayerCamera = camera;
        heli->MainPanel = main_panel;
        heli->Anim = animation.object();
        heli->HeliSound = sound;
        heli->Trig = seat;
        heli->OutPos = exit_marker;
        heli->Target = target;
        heli->HeliPanel = heli_panel;
        cabin.add_component<HeliStation>().GetOutButton = station_button;
        cabin.set_active(true);
        frame();
    }

    // The parent is set before the local position, so the offset counts from the parent. The seat,
    // for example, lands at {10, 1, 10.5} under the unturned root at {10, 0, 10}.
    SceneObject& child_of(SceneObject& parent, const char* name, Vec3 local) {
        SceneObject& o = object(name);
        o.set_parent(&parent);
        o.transform().set_local_position(local);
        return o;
    }

    HeliStation& station() const { return *cabin.get_component<HeliStation>(); }

    // The two cameras must be in opposite states, and the body must have its parked mass of 20000
    // instead of the 10 it has in flight. The main panel and the player are left to the caller, as
    // they are not part of the machine.
    void expect_parked() const {
        EXPECT_FALSE(get_in.active_self());
        EXPECT_FALSE(get_out.active_self());
        EXPECT_TRUE(follow.enabled());
        EXPECT_FALSE(heli_camera->enabled());
        EXPECT_FALSE(flight.enabled());
        EXPECT_FALSE(rotor.enabled());
        EXPECT_FALSE(animation.enabled());
        EXPECT_FALSE(sound.active_self());
        EXPECT_FALSE(target.active_self());
        EXPECT_EQ(body.mass, 20000);
        EXPECT_FALSE(heli->bul);
    }
};

}  // namespace

TEST(Heli, StartsParked) {
    Helipad s;
    s.expect_parked();
    EXPECT_EQ(s.errors(), 0u);
}

TEST(Heli, BoardingSeatsThePlayerAndLeavingPutsItDownAtTheExit) {
    Helipad s;
    // The player faces 0 degrees before boarding, so a yaw of 90 afterwards can only have come
    // from the turned seat.
    s.root.transform().set_euler_angles({0, 90, 0});
    s.player_rigid.velocity = {1, 0, 0};
    s.world.invoke(*s.heli, "In");

    EXPECT_TRUE(s.get_out.active_self());
    EXPECT_FALSE(s.get_in.active_self());
    EXPECT_FALSE(s.player_body.active_self());
    EXPECT_FALSE(s.main_panel.active_self());
    EXPECT_FALSE(s.follow.enabled());
    EXPECT_TRUE(s.heli_camera->enabled());
    EXPECT_EQ(s.player_body.parent(), &s.seat);
    expect_near(s.player_body.transform().position(), s.seat.transform().position(), "seated");
    EXPECT_TRUE(s.player_rigid.is_kinematic);
    EXPECT_NEAR(s.player_body.transform().euler_angles().y, 90, 1e-3f);
    EXPECT_TRUE(s.flight.enabled());
    EXPECT_TRUE(s.rotor.enabled());
    EXPECT_TRUE(s.animation.enabled());
    EXPECT_TRUE(s.sound.active_self());
    EXPECT_EQ(s.body.mass, 10);
    EXPECT_TRUE(s.target.active_self());
    EXPECT_TRUE(s.heli->bul);

    // Flown and turned; a parcel rides along on the seat.
    s.child_of(s.seat, "Parcel", {0, 0, 0});
    // The seat is moved far from the place of boarding, so that Out has to use the exit marker and
    // not a position remembered from In.
    s.root.transform().set_position({30, 20, 10});
    s.root.transform().set_euler_angles({0, 150, 0});
    // The controller keeps a yaw of its own, which is set to match the transform; the check after
    // the frame needs the root still at 150.
    s.flight.current_yaw = 150;
    s.frame();
    // Taken before Out, because leaving detaches the player from the seat whose facing it is
    // compared with.
    const Quat seated = s.player_body.transform().rotation();
    ASSERT_NEAR(seated.euler_angles().y, 150, 1e-3f);
    s.world.invoke(*s.heli, "Out");

    // Position and facing have different sources: the place is the marker's, while the yaw stays
    // the seat's 150 and not the marker's 0.
    expect_near(s.player_body.transform().position(), {14, 0, 6}, "at the exit");
    EXPECT_NEAR(angle_between(s.player_body.transform().rotation(), seated), 0, 1e-2f) << "keeps the seat's facing";
    EXPECT_EQ(s.player_body.parent(), nullptr);
    // Zero children means that the parcel has left the seat too, not just the player.
    EXPECT_EQ(s.seat.child_count(), 0u);
    EXPECT_TRUE(s.player_body.active_self());
    EXPECT_TRUE(s.main_panel.active_self());
    EXPECT_FALSE(s.player_rigid.is_kinematic);
    s.expect_parked();
    EXPECT_EQ(s.errors(), 0u);
}

TEST(Heli, OffersGetInOnlyWhileOwnedAndThePlayerStandsBy) {
    Helipad s;
    BoxCollider& walker = s.touching("PlayerTrigger", "Target", {10, 0, 10});
    // Here the overlap comes from the physics step and not from a hand-sent event; the kinematic
    // body keeps the walker where it is put.
    walker.object().add_component<Rigidbody>().is_kinematic = true;
    s.run_seconds(0.1f);
    EXPECT_FALSE(s.get_in.active_self()) << "not owned";
    // The walker is already inside and does not move, so the offer has to come from a check
    // repeated during the stay, not from one made on entry.
    s.save.ind4 = 1;  // bought while standing there
    s.frame();
    EXPECT_TRUE(s.get_in.active_self());

    walker.object().transform().set_position({40, 0, 40});
    s.frame();
    EXPECT_FALSE(s.get_in.active_self());

    // The helicopter is still owned at this point, so the tag is the one condition that fails.
    BoxCollider& stranger = s.touching("Stranger", "Player");
    s.touch(*s.heli, stranger, Street::stay);
    EXPECT_FALSE(s.get_in.active_self()) << "only the Target tag counts";
}

TEST(Heli, TheStationButtonShowsOnlyAboardInsideALandingStation) {
    Helipad s;
    // A new object is active, so the button is hidden first; otherwise the parked check could not
    // tell whether the pad had shown it.
    s.station_button.set_active(false);
    BoxCollider& pad = s.touching("LandingPad", "Heli_station");
    BoxCollider& roof = s.touching("Roof", "Untagged");
    s.touch(s.station(), pad, Street::stay);
    EXPECT_FALSE(s.station_button.active_self()) << "parked";
    s.heli->In();
    s.touch(s.station(), roof, Street::stay);
    EXPECT_FALSE(s.station_button.active_self());
    s.touch(s.station(), pad, Street::stay);
    EXPECT_TRUE(s.station_button.active_self());
    // Leaving a collider that is not a station must not hide the button while the pad is still
    // being touched.
    s.touch(s.station(), roof, Street::exit);
    EXPECT_TRUE(s.station_button.active_self());
    s.touch(s.station(), pad, Street::exit);
    EXPECT_FALSE(s.station_button.active_self());
}

TEST(Heli, TheMapSwitchesTheTouchControlsAndPanelEvenWhileParked) {
    Helipad s;
    // In has not been called, so the flight controller is disabled, yet its touch_control flag and
    // the panel must follow the map all the same.
    s.world.invoke(*s.heli, "MapOpen");
    EXPECT_FALSE(s.flight.touch_control);
    EXPECT_FALSE(s.heli_panel.active_self());
    s.world.invoke(*s.heli, "MapClose");
    EXPECT_TRUE(s.flight.touch_control);
    EXPECT_TRUE(s.heli_panel.active_self());
}
