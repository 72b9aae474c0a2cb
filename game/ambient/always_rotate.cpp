/*
 * Adds a fixed angle to the object's z rotation each frame and writes x and y as zero.
 */
#include "game/ambient/always_rotate.h"

#include "engine/core/registration.h"
#include "engine/core/transform.h"

// At vSpeed 5 and a first frame of 0.02 seconds, the step is -0.1 degrees.
void AlwaysRotate::on_start() { RotateByAngle = -(frame_time() * vSpeed); }

void AlwaysRotate::on_frame() {
    const float z = transform().euler_angles().z;
    transform().set_euler_angles({0, 0, z + RotateByAngle});
}

static const engine::Registration<AlwaysRotate> registration("AlwaysRotate",
                                                             [](auto& c) { c.field("vSpeed", &AlwaysRotate::vSpeed); });
