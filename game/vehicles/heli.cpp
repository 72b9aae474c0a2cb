/*
 * Moves the player between walking and flying by switching a group of objects and components
 * together. In and Out are opposites built on the same helpers for camera, machinery and mass, and
 * on_start uses those helpers to begin parked. The trigger callbacks only control the boarding
 * button. Components are looked up at each use through helpers that take a label for what is
 * needed, and bul tells other components whether the player is aboard.
 */
#include "game/vehicles/heli.h"

#include "engine/animation/animator.h"
#include "engine/core/registration.h"
#include "engine/core/required.h"
#include "engine/packages/follow_camera/follow_camera.h"
#include "engine/packages/helicopter/helicopter_controller.h"
#include "engine/packages/helicopter/rotor_spinner.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/cameras/heli_camera.h"
#include "game/progress/save.h"

namespace {
// Parked, the helicopter is too heavy to be pushed around; flown, the flight
// controller carries a light body.
constexpr float parked_mass = 20000;
constexpr float flown_mass = 10;
}  // namespace

engine::SceneObject& Heli::machine() const {
    return engine::required(object().parent(), "Heli's parent (the helicopter)");
}

engine::HelicopterController& Heli::flight() const {
    return engine::required_component<engine::HelicopterController>(machine(), "the helicopter's HelicopterController");
}

// Both camera components sit on the one PlayerCamera object and get opposite values, so that only
// one of them is left steering it.
void Heli::set_camera(bool flying) const {
    engine::required_component<engine::FollowCamera>(*PlayerCamera, "PlayerCamera's FollowCamera").set_enabled(!flying);
    engine::required_component<HeliCamera>(*PlayerCamera, "PlayerCamera's HeliCamera").set_enabled(flying);
}

void Heli::set_machine_running(bool running) const {
    flight().set_enabled(running);
    engine::required_component<engine::RotorSpinner>(machine(), "the helicopter's RotorSpinner").set_enabled(running);
    engine::required_component<engine::Animator>(*Anim, "Anim's Animator").set_enabled(running);
    HeliSound->set_active(running);
}

void Heli::set_machine_mass(float mass) const {
    engine::required_component<engine::Rigidbody>(machine(), "the helicopter's Rigidbody").mass = mass;
}

void Heli::on_start() {
    GetIn->set_active(false);
    GetOut->set_active(false);
    set_camera(false);
    set_machine_running(false);
    Target->set_active(false);
    set_machine_mass(parked_mass);
}

// Checked on every stay event rather than on entering, so the button also appears when ind4
// becomes 1 while the player already stands inside. The tag looked for is Target, not Player.
void Heli::on_trigger_stay(engine::Collider& other) {
    if (other.object().compare_tag("Target") && Save::save->ind4 == 1) GetIn->set_active(true);
}

void Heli::on_trigger_exit(engine::Collider& other) {
    if (other.object().compare_tag("Target")) GetIn->set_active(false);
}

// The player is parented to the seat and then moved onto it, so the character travels with the
// helicopter. Making the body kinematic keeps forces and gravity from pulling it off the seat, and
// the rotation is taken from the helicopter's root rather than the seat.
void Heli::In() {
    GetOut->set_active(true);
    GetIn->set_active(false);
    Player->set_active(false);
    MainPanel->set_active(false);
    set_camera(true);
    Player->set_parent(Trig.get());
    Player->transform().set_position(Trig->transform().position());
    engine::required_component<engine::Rigidbody>(*Player, "Player's Rigidbody").is_kinematic = true;
    Player->transform().set_rotation(machine().transform().rotation());
    set_machine_running(true);
    set_machine_mass(flown_mass);
    Target->set_active(true);
    bul = true;
}

// Undoes In: the player is moved to the exit point and detached, and only then does the body
// become dynamic again. Detaching shortens the seat's child list, so taking child 0 each time
// reaches everyone, and an empty seat ends the loop at once.
void Heli::Out() {
    Player->transform().set_position(OutPos->transform().position());
    GetOut->set_active(false);
    Player->set_active(true);
    MainPanel->set_active(true);
    // Everything seated there gets down, not only the player.
    while (Trig->child_count() > 0) Trig->child(0)->set_parent(nullptr);
    engine::required_component<engine::Rigidbody>(*Player, "Player's Rigidbody").is_kinematic = false;
    set_camera(false);
    set_machine_running(false);
    set_machine_mass(parked_mass);
    Target->set_active(false);
    bul = false;
}

// Only the touch input and its panel are switched off; the flight controller stays enabled, so
// opening the map does not park the helicopter.
void Heli::MapOpen() {
    flight().touch_control = false;
    HeliPanel->set_active(false);
}

void Heli::MapClose() {
    flight().touch_control = true;
    HeliPanel->set_active(true);
}

static const engine::Registration<Heli> registration("Heli", [](auto& c) {
    c.field("GetIn", &Heli::GetIn);
    c.field("GetOut", &Heli::GetOut);
    c.field("Player", &Heli::Player);
    c.field("PlayerCamera", &Heli::PlayerCamera);
    c.field("MainPanel", &Heli::MainPanel);
    c.field("Anim", &Heli::Anim);
    c.field("HeliSound", &Heli::HeliSound);
    c.field("Trig", &Heli::Trig);
    c.field("OutPos", &Heli::OutPos);
    c.field("Target", &Heli::Target);
    c.field("HeliPanel", &Heli::HeliPanel);
    c.field("bul", &Heli::bul);
    c.op("In", &Heli::In);
    c.op("Out", &Heli::Out);
    c.op("MapOpen", &Heli::MapOpen);
    c.op("MapClose", &Heli::MapClose);
});
