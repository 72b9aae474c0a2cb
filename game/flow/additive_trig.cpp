/*
 * Adds up frame time and, once the total passes one second, copies the camera's position and yaw
 * each frame, with pitch and roll set to zero so the probe stays upright.
 */
#include "game/flow/additive_trig.h"

#include "engine/core/registration.h"

void AdditiveTrig::on_frame() {
    time += frame_time();
    if (time <= 1) return;
    const engine::Transform& camera = Camera->transform();
    transform().set_position(camera.position());
    transform().set_euler_angles({0, camera.euler_angles().y, 0});
}

static const engine::Registration<AdditiveTrig> registration("AdditiveTrig",
                                                             [](auto& c) { c.field("Camera", &AdditiveTrig::Camera); });
