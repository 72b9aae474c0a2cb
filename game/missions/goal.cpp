/*
 * Hides its panel at start, and on a tagged entry shows it, starts a timed routine to hide it
 * again and points the arrow at obj.
 */
#include "game/missions/goal.h"

#include "engine/core/registration.h"
#include "engine/physics/collider.h"

void Goal::on_start() { panel->set_active(false); }

void Goal::on_trigger_enter(engine::Collider& other) {
    if (!other.object().compare_tag("Udar")) return;
    panel->set_active(true);
    // The wait suspends only the routine, so obj and the arrow change at once.
    start_routine(fun());
    obj->set_active(true);
    arrow->Target = obj;
}

engine::Routine Goal::fun() {
    co_await engine::wait_seconds(1);
    panel->set_active(false);
}

static const engine::Registration<Goal> registration("Goal", [](auto& c) {
    c.field("obj", &Goal::obj);
    c.field("panel", &Goal::panel);
    c.field("arrow", &Goal::arrow);
});
