/*
 * Each frame turns one object about an axis, adding the step to its current local rotation.
 */
#include "engine/packages/helicopter/rotor_spinner.h"

#include "engine/core/registration.h"
#include "engine/core/world.h"

namespace engine {

static const Registration<RotorSpinner> registration("RotorSpinner", [](auto& c) {
    c.field("rotor", &RotorSpinner::rotor);
    c.field("speed", &RotorSpinner::speed);
    c.field("axis", &RotorSpinner::axis);
});

void RotorSpinner::on_frame() {
    SceneObject* spun = rotor ? rotor.get() : object().child(0);
    if (!spun) throw MissingReference("RotorSpinner.rotor (and no child to spin)");
    Transform& t = spun->transform();
    // The step multiplies on the right, so axis is in the rotor's own frame; 1200 degrees per
    // second over 0.02 s turns 24 degrees.
    t.set_local_rotation(t.local_rotation() * Quat::angle_axis(speed * frame_time(), axis));
}

}  // namespace engine
