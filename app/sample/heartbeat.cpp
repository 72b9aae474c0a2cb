/*
 * Runs a coroutine from enable to disable that counts and logs beats, while each frame turns the
 * object by spin times the frame's length.
 */
#include "app/sample/heartbeat.h"

#include "engine/core/registration.h"
#include "engine/core/world.h"

namespace quarnel {

static const engine::Registration<Heartbeat> registration("Heartbeat", [](auto& c) {
    c.field("message", &Heartbeat::message);
    c.field("interval", &Heartbeat::interval);
    c.field("spin", &Heartbeat::spin);
    c.field("beats", &Heartbeat::beats);
    c.op("reset", &Heartbeat::reset);
});

void Heartbeat::on_enable() { routine_ = start_routine(beat()); }

// Stops the loop but keeps beats, so enabling again begins a fresh wait and counts on.
void Heartbeat::on_disable() { stop_routine(routine_); }

void Heartbeat::on_frame() { transform().rotate({0, spin * frame_time(), 0}); }

engine::Routine Heartbeat::beat() {
    for (;;) {
        // Read anew each turn, so a changed interval takes hold from the next wait.
        co_await engine::wait_seconds(interval);
        ++beats;
        log().info(message + " " + std::to_string(beats));
    }
}

}  // namespace quarnel
