#include "app/sample/lamp_switch.h"

#include "engine/core/registration.h"
#include "engine/core/world.h"

namespace quarnel {

static const engine::Registration<LampSwitch> registration("LampSwitch", [](auto& c) {
    c.field("lamp", &LampSwitch::lamp);
    c.field("clicks", &LampSwitch::clicks);
    c.op("click", &LampSwitch::click);
});

void LampSwitch::click() {
    ++clicks;
    bool on = !lamp->active_self();
    lamp->set_active(on);
    log().info(std::string("lamp ") + (on ? "on" : "off"));
}

}  // namespace quarnel
