/*
 * Each frame copies the x and z of `trans` onto this object and writes its own y back unchanged.
 */
#include "game/cameras/watercam.h"

#include "engine/core/registration.h"
#include "engine/core/scene_object.h"

void watercam::on_frame() {
    engine::Vec3 followed = trans->transform().position();
    transform().set_position({followed.x, transform().position().y, followed.z});
}

static const engine::Registration<watercam> registration("watercam", [](auto& c) {
    c.field("trans", &watercam::trans);
});
