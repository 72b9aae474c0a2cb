/*
 * Counts the checkpoints that the player's trigger enters and shows the total every frame. Trig
 * and TrigOff switch the box collider between two footprints through the reference that on_wake
 * fills, so they need the object to have woken.
 */
#include "game/progress/point.h"

#include <string>

#include "engine/core/registration.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"

namespace {
// Trig widens the player's collider to catch checkpoints ahead of it.
constexpr float wide_x = 2, wide_z = 10, wide_center_z = 5;
constexpr float narrow_xz = 0.7f, narrow_center_z = 0;
}  // namespace

// A depth of 10 centred on z 5 covers local z 0 to 10, so all of it lies on the positive side.
// Height is kept.
void Point::Trig() {
    collider->size = {wide_x, collider->size.y, wide_z};
    collider->center = {collider->center.x, collider->center.y, wide_center_z};
    collider->shape_changed();
}

void Point::TrigOff() {
    collider->size = {narrow_xz, collider->size.y, narrow_xz};
    collider->center = {collider->center.x, collider->center.y, narrow_center_z};
    collider->shape_changed();
}

void Point::on_wake() { collider = get_component<engine::BoxCollider>(); }

void Point::on_start() { inst = this; }

void Point::on_frame() { text->text = std::to_string(point); }

// Nothing remembers which checkpoint was entered, so entering one again counts again.
void Point::on_trigger_enter(engine::Collider& other) {
    if (object().compare_tag("Target") && other.object().compare_tag("checkpoint")) ++point;
}

static const engine::Registration<Point> registration("Point", [](auto& c) {
    c.field("point", &Point::point);
    c.field("text", &Point::text);
    c.op("Trig", &Point::Trig);
    c.op("TrigOff", &Point::TrigOff);
});
