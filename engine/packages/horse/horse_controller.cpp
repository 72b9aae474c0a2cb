/*
 * Seats a person on the horse, steers the horse from two input axes and sets the person down
 * again. The rider reference ties this together: mounting fills it, dismounting clears it, and the
 * physics step does nothing without a live rider. Each step turns the horse before driving it, so
 * the movement follows the new heading.
 */
#include "engine/packages/horse/horse_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/packages/character/seating.h"
#include "engine/packages/field_checks.h"
#include "engine/packages/joystick/virtual_input.h"
#include "engine/packages/vehicles/vehicle_motion.h"

namespace engine {

static const Registration<HorseController> registration("HorseController", [](auto& c) {
    c.field("player", &HorseController::player);
    c.field("saddle", &HorseController::saddle);
    c.field("dismount_point", &HorseController::dismount_point);
    c.field("rider_animator", &HorseController::rider_animator);
    c.field("idle_cycles", &HorseController::idle_cycles, package_checks::not_negative_count);
    c.field("sleep_limit", &HorseController::sleep_limit, package_checks::not_negative_count);
    c.field("sleeping", &HorseController::sleeping);
    c.field("move_axis", &HorseController::move_axis);
    c.field("turn_axis", &HorseController::turn_axis);
    c.field("speed", &HorseController::speed, package_checks::not_negative);
    c.field("turn_speed", &HorseController::turn_speed, package_checks::not_negative);
    c.op("mount", &HorseController::mount);
    c.op("dismount", &HorseController::dismount);
    c.op(
        "ridden", +[](HorseController& h) { return h.ridden(); });
});

// A live player reference wins over the tag lookup. With neither it throws, and mount has changed
// nothing by then.
SceneObject& HorseController::find_player() const {
    if (SceneObject* p = player.try_get()) return *p;
    if (SceneObject* tagged = world().find_with_tag("Player")) return *tagged;
    throw MissingReference("HorseController.player (no active object tagged \"Player\")");
}

// A rider animator from scene data or a clone has no rider behind it.
void HorseController::on_wake() { rider_animator.reset(); }

void HorseController::mount() {
    if (ridden()) return;
    SceneObject& person = find_player();
    seat_person(person, saddle ? *saddle : object());
    rider_ = person;
    rider_animator = person.get_component<Animator>();
    sleeping = false;
    idle_cycles = 0;
}

void HorseController::dismount() {
    SceneObject* person = rider_.try_get();
    if (!person) return;
    // person already holds the rider here; clearing rider_ first would lose whom to unseat.
    rider_.reset();
    rider_animator.reset();
    // The physics step stops driving once nobody rides, so the zero velocity has to be asked for
    // here.
    drive_horizontally(object(), {}, 0);

    const Transform& horse = transform();
    Vec3 place = dismount_point ? dismount_point->transform().position() : horse.position() - horse.right() * 1.5f;
    unseat_person(*person, place, horse.forward());
}

void HorseController::on_physics_step() {
    if (!ridden()) return;
    const VirtualInput& input = world().service<VirtualInput>();
    float move = clamp(input.axis(move_axis), -1, 1), turn = clamp(input.axis(turn_axis), -1, 1);
    float dt = frame_time();
    transform().rotate({0, turn * turn_speed * dt, 0}, Space::world);
    Vec3 f = transform().forward();
    // Flattening and normalizing keeps a slope from slowing the horse: a forward of (0, 0.6, 0.8)
    // becomes (0, 0, 1), and move 0.5 at speed 7 asks for 3.5 units per second.
    drive_horizontally(object(), Vec3{f.x, 0, f.z}.normalized() * (move * speed), dt);
    if (move != 0 || turn != 0) {
        sleeping = false;
        idle_cycles = 0;
    }
}

}  // namespace engine
