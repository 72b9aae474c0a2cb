// VehicleEntry: the scene's way into its drivable vehicles, for vehicles that
// come and go as clones and so cannot name the scene's buttons themselves.
//
// Every frame, while the player walks (active and seated nowhere), the
// nearest enabled DrivableVehicle whose body lies within `reach` of the
// player is offered: get_in_button is shown. get_in (the button's operation)
// seats the player in it with this entry's cameras, hides on_foot_panel and
// shows driving_panel; get_out (its button's operation) puts the player down
// and turns them back. `player` may be left empty: the active object tagged
// "Player" is taken.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {

class DrivableVehicle;
class FollowCamera;

class VehicleEntry : public Behaviour {
public:
    Ref<SceneObject> player;
    float reach = 1.5f;
    Ref<SceneObject> get_in_button;
    Ref<SceneObject> on_foot_panel;
    Ref<SceneObject> driving_panel;
    Ref<FollowCamera> on_foot_camera;
    Ref<FollowCamera> vehicle_camera;

    void get_in();
    void get_out();
    DrivableVehicle* offered() const { return offered_.try_get(); }
    DrivableVehicle* driving() const;

    void on_start() override;
    void on_frame() override;

private:
    SceneObject* find_player() const;
    DrivableVehicle* nearest_in_reach(const SceneObject& person) const;

    Ref<DrivableVehicle> offered_;
    Ref<DrivableVehicle> driving_{"VehicleEntry's vehicle"};
};

}  // namespace engine
