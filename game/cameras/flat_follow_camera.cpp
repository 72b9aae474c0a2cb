/*
 * Copies the followed object's x and z each frame: following (3, 8, 5) from height 20 gives (3,
 * 20, 5).
 */
#include "game/cameras/flat_follow_camera.h"

#include "engine/core/registration.h"
#include "engine/core/scene_object.h"

void FlatFollowCamera::on_frame() {
    engine::Vec3 followed = trans->transform().position();
    transform().set_position({followed.x, transform().position().y, followed.z});
}

static const engine::Registration<FlatFollowCamera> registration("watercam", [](auto& c) {
    c.field("trans", &FlatFollowCamera::trans);
});
