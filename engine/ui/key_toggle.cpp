/*
 * Flips the target's own active flag in a frame where the input reports the key down, whatever
 * state its parents are in.
 */
#include "engine/ui/key_toggle.h"

#include "engine/core/registration.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {

static const Registration<KeyToggle> registration("KeyToggle", [](auto& c) {
    c.field("key", &KeyToggle::key);
    c.field("target", &KeyToggle::target);
});

void KeyToggle::on_frame() {
    if (world().input().key_down(key)) target->set_active(!target->active_self());
}

}  // namespace engine
