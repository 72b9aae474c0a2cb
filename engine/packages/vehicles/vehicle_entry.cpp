/*
 * Picks the vehicle the player could enter and passes getting in and out on to it. on_frame stores
 * its pick in offered_; get_in takes that stored offer instead of searching again and moves it to
 * driving_, from which get_out works. Whether a ride is still on is asked of the vehicle itself
 * through driven().
 */
#include "engine/packages/vehicles/vehicle_entry.h"

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/packages/field_checks.h"
#include "engine/packages/follow_camera/follow_camera.h"
#include "engine/packages/vehicles/drivable_vehicle.h"

namespace engine {

namespace {
// Farther than any vehicle's body reaches from its origin, with room to spare.
constexpr float largest_half_length = 8;
}  // namespace

static const Registration<VehicleEntry> registration("VehicleEntry", [](auto& c) {
    c.field("player", &VehicleEntry::player);
    c.field("reach", &VehicleEntry::reach, package_checks::not_negative);
    c.field("get_in_button", &VehicleEntry::get_in_button);
    c.field("on_foot_panel", &VehicleEntry::on_foot_panel);
    c.field("driving_panel", &VehicleEntry::driving_panel);
    c.field("on_foot_camera", &VehicleEntry::on_foot_camera);
    c.field("vehicle_camera", &VehicleEntry::vehicle_camera);
    c.op("get_in", &VehicleEntry::get_in);
    c.op("get_out", &VehicleEntry::get_out);
    c.op(
        "driving", +[](VehicleEntry& e) { return e.driving() != nullptr; });
});

SceneObject* VehicleEntry::find_player() const {
    if (SceneObject* p = player.try_get()) return p;
    return world().find_with_tag("Player");
}

DrivableVehicle* VehicleEntry::driving() const {
    DrivableVehicle* vehicle = driving_.try_get();
    return vehicle && vehicle->driven() ? vehicle : nullptr;
}

DrivableVehicle* VehicleEntry::nearest_in_reach(const SceneObject& person) const {
    DrivableVehicle* nearest = nullptr;
    // This is both the limit and the running minimum, shrinking with each closer vehicle. With
    // reach 1.5, a vehicle whose origin is more than 9.5 away is skipped before its exact distance
    // is taken; after a find at 0.5 that cut falls to 8.5. A vehicle exactly at the limit counts,
    // and of two equally near the later in the list wins.
    float best = reach;
    Vec3 at = person.transform().position();
    for (const auto& ref : DrivableVehicle::all(world())) {
        DrivableVehicle* vehicle = ref.try_get();
        if (!vehicle || vehicle->driven()) continue;
        // no vehicle reaches farther than this from its middle: the far ones are passed over cheaply
        if (distance(at, vehicle->transform().position()) > best + largest_half_length) continue;
        if (float d = vehicle->distance_to(at); d <= best) {
            best = d;
            nearest = vehicle;
        }
    }
    return nearest;
}

void VehicleEntry::on_start() {
    // Nothing can be offered before on_frame has searched, and this entry has seated nobody yet.
    // on_foot_panel keeps the state the scene gives it.
    get_in_button->set_active(false);
    driving_panel->set_active(false);
}

void VehicleEntry::on_frame() {
    SceneObject* person = find_player();
    // Being seated is read from the hierarchy: a player object with a parent counts as not
    // walking, whatever that parent is.
    bool walking = person && person->active_in_hierarchy() && !person->parent() && !driving();
    // A null result is stored too, so an old offer does not outlast the player walking out of
    // reach.
    offered_ = walking ? nearest_in_reach(*person) : nullptr;
    get_in_button->set_active(offered_.alive());
}

void VehicleEntry::get_in() {
    DrivableVehicle* vehicle = offered_.try_get();
    // The offer dates from the last on_frame. The vehicle may have been destroyed or taken since,
    // so both are tested again.
    if (!vehicle || vehicle->driven()) return;
    // These are set ahead of the vehicle's own get_in, so that call finds this scene's player and
    // cameras in place.
    vehicle->player = find_player();
    vehicle->on_foot_camera = on_foot_camera.try_get();
    vehicle->vehicle_camera = vehicle_camera.try_get();
    vehicle->get_in();
    driving_ = vehicle;
    offered_.reset();
    get_in_button->set_active(false);
    on_foot_panel->set_active(false);
    driving_panel->set_active(true);
}

void VehicleEntry::get_out() {
    DrivableVehicle* vehicle = driving();
    if (!vehicle) return;
    vehicle->get_out();
    driving_.reset();
    driving_panel->set_active(false);
    on_foot_panel->set_active(true);
}

}  // namespace engine
