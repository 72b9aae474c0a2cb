/*
 * Carries the arrow from one carrier to the next and sets its world position each frame from the
 * carrier's collider bounds and heading.
 */
#include "game/missions/guide_arrow_mount.h"

#include <algorithm>
#include <cmath>

#include "engine/core/registration.h"
#include "engine/physics/collider.h"

void GuideArrowMount::on_frame() {
    engine::SceneObject& carrier = *player->root();
    // Comes before the active check, so a hidden arrow changes carrier too.
    if (arrow->parent() != &carrier) arrow->set_parent(&carrier);
    if (arrow->active_self()) place(carrier);
}

void GuideArrowMount::place(engine::SceneObject& carrier) {
    const engine::Transform& at = carrier.transform();
    // Fallback height for a carrier without enabled solid colliders: origin at 0 and clearance 1.2
    // put the arrow at 1.2.
    float top = at.position().y;
    carrier.get_components_in_children(carrier_colliders_);
    for (const auto* collider : carrier_colliders_)
        if (!collider->is_trigger && collider->enabled()) top = std::max(top, collider->bounds().max.y);
    engine::Vec3 forward = at.forward();
    forward.y = 0;
    const float length = forward.length();
    // Rescaled to length 1 so that a slope doesn't shorten `ahead`. A carrier pointing straight up
    // has no level heading, and the arrow stays directly overhead.
    const engine::Vec3 level = length > 1e-6f ? forward * (1 / length) : engine::Vec3{};
    const engine::Vec3 over{at.position().x, top + clearance, at.position().z};
    arrow->transform().set_position(over + level * ahead);
}

static const engine::Registration<GuideArrowMount> registration("GuideArrowMount", [](auto& c) {
    c.field("arrow", &GuideArrowMount::arrow);
    c.field("player", &GuideArrowMount::player);
    c.field("clearance", &GuideArrowMount::clearance);
    c.field("ahead", &GuideArrowMount::ahead);
});
