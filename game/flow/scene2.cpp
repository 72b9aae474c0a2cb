/*
 * Runs the one-second wait in a routine so frames go on, then loads whichever scene levelName
 * holds at that moment.
 */
#include "game/flow/scene2.h"

#include "engine/core/registration.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"

void scene2::on_start() { start_routine(load_next()); }

engine::Routine scene2::load_next() {
    co_await engine::wait_seconds(1);
    world().scenes().load_async(levelName);
}

static const engine::Registration<scene2> registration("scene2", [](auto& c) {
    c.field("levelName", &scene2::levelName);
});
