// The vehicle call panel (scene data: mask). Its call operations bring an
// owned vehicle beside obj when short probe rays find the place free; an
// unowned vehicle or a blocked place shows a notice for a second instead. The
// panel itself slides in and out through call_panel and closes by itself 5
// seconds after it opened.
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/geometry.h"

namespace engine {
class Animator;
}

class VehicleCallPanel : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> moto;  // recycling slots (DestroyObject) of the ground vehicles
    engine::Ref<engine::SceneObject> car1;
    engine::Ref<engine::SceneObject> car2;
    engine::Ref<engine::SceneObject> Air;      // the helicopter, moved directly
    engine::Ref<engine::SceneObject> obj;      // vehicles are called beside it
    engine::Ref<engine::SceneObject> buy;      // notice: buy it first
    engine::Ref<engine::SceneObject> panel;    // notice: no room
    engine::Ref<engine::Animator> call_panel;  // triggers "open" and "close"
    bool ind = false;                          // the call panel is open

    struct GroundVehicle;  // a row of the ground vehicles' table
    struct Probe {
        engine::Ray ray;
        float length;
    };

    void CallMoto();
    void CallCar1();
    void CallCar2();
    void CallAir();
    void OpenClosePanel();

    void on_start() override;
    void on_frame() override;

private:
    void call_ground_vehicle(const GroundVehicle& vehicle);
    bool refused(std::int32_t owned, std::span<const Probe> probes);
    void show(const engine::Ref<engine::SceneObject>& notice);
    engine::Routine fun();
};
