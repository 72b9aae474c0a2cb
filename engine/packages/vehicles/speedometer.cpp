/*
 * Looks up the driven vehicle afresh each frame and turns its speed into a label, keeping no state
 * between frames.
 */
#include "engine/packages/vehicles/speedometer.h"

#include <cmath>

#include "engine/core/registration.h"
#include "engine/packages/field_checks.h"
#include "engine/packages/vehicles/drivable_vehicle.h"
#include "engine/ui/text.h"

namespace engine {

static const Registration<Speedometer> registration("Speedometer", [](auto& c) {
    c.field("text", &Speedometer::text);
    c.field("speed_scale", &Speedometer::speed_scale, package_checks::not_negative);
    c.field("unit", &Speedometer::unit);
});

void Speedometer::on_frame() {
    float speed = 0;
    // If several are driven, the last one enabled wins.
    for (const Ref<DrivableVehicle>& vehicle : DrivableVehicle::got_into(world()))
        if (const DrivableVehicle* v = vehicle.try_get(); v && v->driven()) speed = std::fabs(v->speed());
    // Reversing at 5 units per second reads "18 km/h" with the defaults: the sign is already gone,
    // and 5 * 3.6 rounds to 18.
    std::string reading = std::to_string(static_cast<int>(std::lround(speed * speed_scale))) + unit;
    if (text->text != reading) text->text = reading;
}

}  // namespace engine
