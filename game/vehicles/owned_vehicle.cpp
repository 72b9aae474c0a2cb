/*
 * Polls Save every frame and copies one ownership flag onto the DrivableVehicle of the same
 * object, so a purchase takes effect without any call from the code that sells it.
 */
#include "game/vehicles/owned_vehicle.h"

#include "engine/core/error.h"
#include "engine/core/registration.h"
#include "engine/packages/vehicles/drivable_vehicle.h"
#include "game/progress/save.h"

namespace {

std::int32_t flag(const Save& save, std::int32_t ind) {
    switch (ind) {
        case 1:
            return save.ind1;
        case 2:
            return save.ind2;
        // Takes 3 and anything else; the field check below limits scene data to 1 to 3.
        default:
            return save.ind3;
    }
}

}  // namespace

void OwnedVehicle::on_frame() {
    const Save* save = Save::save.try_get();
    bool owned = save && flag(*save, ind) == 1;
    // Acts only on a change of state.
    if (auto* vehicle = get_component<engine::DrivableVehicle>(); vehicle && vehicle->enabled() != owned)
        vehicle->set_enabled(owned);
}

static const engine::Registration<OwnedVehicle> registration("OwnedVehicle", [](auto& c) {
    c.field(
        "ind", &OwnedVehicle::ind, +[](const std::int32_t& ind) {
            if (ind < 1 || ind > 3)
                throw engine::DataError("must be 1, 2 or 3 (ind1 to ind3), found " + std::to_string(ind));
        });
});
