#include "game/vehicles/vehicle_call_panel.h"

#include "engine/animation/animator.h"
#include "engine/core/registration.h"
#include "engine/core/required.h"
#include "engine/core/world.h"
#include "engine/packages/traffic/traffic_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/debug_lines.h"
#include "game/progress/save.h"
#include "game/vehicles/destroy_object.h"

using engine::Quat;
using engine::Vec3;

struct VehicleCallPanel::GroundVehicle {
    std::int32_t Save::*owned;
    engine::Ref<engine::SceneObject> VehicleCallPanel::*slot;
    const char* slot_label;  // names a slot without a DestroyObject
};

namespace {

constexpr VehicleCallPanel::GroundVehicle motorbike{&Save::ind1, &VehicleCallPanel::moto, "moto's DestroyObject"};
constexpr VehicleCallPanel::GroundVehicle first_car{&Save::ind2, &VehicleCallPanel::car1, "car1's DestroyObject"};
constexpr VehicleCallPanel::GroundVehicle second_car{&Save::ind3, &VehicleCallPanel::car2, "car2's DestroyObject"};

constexpr Vec3 U = Vec3::up();
// A slot this near the player still holds a live instance to move; a farther
// one may have removed it, so a fresh one is cloned.
constexpr float near_distance = 130;
constexpr float ground_place_reach = 3;  // along the probe's diagonal
constexpr float notice_seconds = 1;
constexpr float panel_open_seconds = 5;

// The axes of a call, in world space, taken anew at each call.
struct Axes {
    Vec3 P, Fo, Ro;  // obj's position, forward and right
    Quat Qo;         // obj's rotation
    Vec3 Fs, Rs;     // the panel object's own forward and right
};

Axes axes_of(const engine::SceneObject& obj, const engine::Transform& self) {
    const engine::Transform& o = obj.transform();
    return {o.position(), o.forward(), o.right(), o.rotation(), self.forward(), self.right()};
}

// Front right of obj, half a unit up.
VehicleCallPanel::Probe ground_probe(const Axes& a) { return {{a.P + U / 2, (a.Fo + a.Ro).normalized()}, 9}; }

// The helicopter needs room for its rotor: a long ray ahead, then one to the front left.
Vec3 air_probe_a_direction(const Axes& a) { return 3 * a.Ro + 13 * a.Fo; }
VehicleCallPanel::Probe air_probe_a(const Axes& a) {
    return {{a.P + U - 3 * a.Rs - 2 * a.Fs, air_probe_a_direction(a).normalized()}, 13};
}
VehicleCallPanel::Probe air_probe_b(const Axes& a) { return {{a.P + U, ((a.Fo - a.Ro) + a.Fo).normalized()}, 8}; }

void place(engine::SceneObject& vehicle, Vec3 position, Quat rotation) {
    vehicle.transform().set_position(position);
    vehicle.transform().set_rotation(rotation);
}

}  // namespace

void VehicleCallPanel::CallMoto() { call_ground_vehicle(motorbike); }
void VehicleCallPanel::CallCar1() { call_ground_vehicle(first_car); }
void VehicleCallPanel::CallCar2() { call_ground_vehicle(second_car); }

void VehicleCallPanel::call_ground_vehicle(const GroundVehicle& vehicle) {
    const Axes a = axes_of(*obj, transform());
    const Probe probe = ground_probe(a);
    if (refused((*Save::save).*vehicle.owned, {&probe, 1})) return;
    const engine::SceneObject& slot_object = *(this->*vehicle.slot);
    DestroyObject& slot = engine::required_component<DestroyObject>(slot_object, vehicle.slot_label);
    engine::TrafficManager& traffic = *engine::TrafficManager::instance;
    const float d = engine::distance(slot_object.transform().position(), traffic.player_position());
    const Vec3 S = a.P + U + a.Fs + ground_place_reach * probe.ray.direction;
    if (d < near_distance) return place(*slot.ob, S, a.Qo);
    slot.ob = world().clone(*slot.myRoot);
    place(*slot.ob, S, a.Qo);
    slot.ind = 0;
    --traffic.vehicle_count;
}

void VehicleCallPanel::CallAir() {
    const Axes a = axes_of(*obj, transform());
    const Probe probes[] = {air_probe_a(a), air_probe_b(a)};
    if (refused(Save::save->ind4, probes)) return;
    place(*Air, a.P - 3 * a.Rs + 2 * U + 5 * a.Fo, a.Qo);
}

// Shows the notice that stops a call: unowned, else the first probe that
// hits something. Later probes are cast only while the earlier ones are clear.
bool VehicleCallPanel::refused(std::int32_t owned, std::span<const Probe> probes) {
    if (owned != 1) {
        show(buy);
        return true;
    }
    auto& physics = world().service<engine::Physics>();
    for (const Probe& probe : probes) {
        if (physics.ray_cast(probe.ray, probe.length)) {
            show(panel);
            return true;
        }
    }
    return false;
}

void VehicleCallPanel::show(const engine::Ref<engine::SceneObject>& notice) {
    notice->set_active(true);
    start_routine(fun());
}

// Each call hides both notices a second after its own start.
engine::Routine VehicleCallPanel::fun() {
    co_await engine::wait_seconds(notice_seconds);
    panel->set_active(false);
    buy->set_active(false);
}

void VehicleCallPanel::OpenClosePanel() {
    if (!ind) {
        call_panel->set_trigger("open");
        ind = true;
        schedule("OpenClosePanel", panel_open_seconds);
    } else {
        cancel_scheduled("OpenClosePanel");
        call_panel->set_trigger("close");
        ind = false;
    }
}

void VehicleCallPanel::on_start() { panel->set_active(false); }

void VehicleCallPanel::on_frame() {
    const Axes a = axes_of(*obj, transform());
    auto& lines = world().service<engine::DebugLines>();
    auto draw = [&](const Probe& probe) {
        lines.draw_ray(probe.ray.origin, probe.ray.direction * probe.length, engine::DebugLines::red);
    };
    draw(ground_probe(a));
    lines.draw_ray(air_probe_a(a).ray.origin, air_probe_a_direction(a), engine::DebugLines::red);
    draw(air_probe_b(a));
}

static const engine::Registration<VehicleCallPanel> registration("mask", [](auto& c) {
    c.field("moto", &VehicleCallPanel::moto);
    c.field("car1", &VehicleCallPanel::car1);
    c.field("car2", &VehicleCallPanel::car2);
    c.field("Air", &VehicleCallPanel::Air);
    c.field("obj", &VehicleCallPanel::obj);
    c.field("buy", &VehicleCallPanel::buy);
    c.field("panel", &VehicleCallPanel::panel);
    c.field("call_panel", &VehicleCallPanel::call_panel);
    c.field("ind", &VehicleCallPanel::ind);
    c.op("CallMoto", &VehicleCallPanel::CallMoto);
    c.op("CallCar1", &VehicleCallPanel::CallCar1);
    c.op("CallCar2", &VehicleCallPanel::CallCar2);
    c.op("CallAir", &VehicleCallPanel::CallAir);
    c.op("OpenClosePanel", &VehicleCallPanel::OpenClosePanel);
});
