#include "engine/physics/show_while_inside.h"

#include "engine/core/registration.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"

namespace engine {

static const Registration<ShowWhileInside> registration("ShowWhileInside", [](auto& c) {
    c.field("tag", &ShowWhileInside::tag);
    c.field("target", &ShowWhileInside::target);
});

// Trigger events come after the physics step and before on_start of the frame,
// so a collider already inside at the first frame has been counted by then.
void ShowWhileInside::on_start() { target->set_active(inside_ > 0); }

bool ShowWhileInside::counts(const Collider& other) const { return tag.empty() || other.object().compare_tag(tag); }

void ShowWhileInside::on_trigger_enter(Collider& other) {
    if (!counts(other)) return;
    ++inside_;
    target->set_active(true);
}

void ShowWhileInside::on_trigger_exit(Collider& other) {
    if (!counts(other) || inside_ == 0) return;
    if (--inside_ == 0) target->set_active(false);
}

}  // namespace engine
