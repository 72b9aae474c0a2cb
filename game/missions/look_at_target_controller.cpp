/*
 * Turns the object to face its target, at once or by a share of the remaining angle each frame;
 * with no target it keeps its rotation.
 */
#include "game/missions/look_at_target_controller.h"

#include "engine/core/registration.h"

void LookAtTargetController::on_after_frame() {
    engine::SceneObject* target = Target.try_get();
    if (!target) return;
    engine::Transform& self = transform();
    const engine::Vec3 aim = target->transform().position();
    if (!smooth) {
        self.look_at(aim);
        return;
    }
    const engine::Vec3 direction = aim - self.position();
    // Standing on the target gives no direction: keep the current heading.
    if (direction.length_squared() == 0) return;
    const engine::Quat wanted = engine::Quat::look_rotation(direction, engine::Vec3::up());
    // At 0.02 s a frame and a damping of 6 the turn covers 0.02 * 6 = 0.12 of what is left, so it
    // slows as it nears the target.
    self.set_rotation(engine::slerp(self.rotation(), wanted, frame_time() * damping));
}

static const engine::Registration<LookAtTargetController> registration("LookAtTargetController", [](auto& c) {
    c.field("Target", &LookAtTargetController::Target);
    c.field("smooth", &LookAtTargetController::smooth);
    c.field("damping", &LookAtTargetController::damping);
});
