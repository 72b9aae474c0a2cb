/*
 * Flips an object's active flag on request, with the lamp, the count and the operation registered
 * by name.
 */
#include "app/sample/lamp_switch.h"

#include "engine/core/registration.h"
#include "engine/core/world.h"

namespace quarnel {

static const engine::Registration<LampSwitch> registration("LampSwitch", [](auto& c) {
    c.field("lamp", &LampSwitch::lamp);
    c.field("toggles", &LampSwitch::toggles);
    c.op("toggle", &LampSwitch::toggle);
});

void LampSwitch::toggle() {
    ++toggles;
    // Taken from the lamp itself, not from the count, so a lamp switched elsewhere still flips.
    bool on = !lamp->active_self();
    lamp->set_active(on);
    log().info(std::string("lamp ") + (on ? "on" : "off"));
}

}  // namespace quarnel
