// Shared by the camera tests: a world in fixed frame steps with the vehicle
// package's control manager, a target with a rigid body and a camera object.
#pragma once

#include <string>

#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/packages/vehicles/game_control_manager.h"
#include "engine/physics/rigidbody.h"
#include "engine/tests/run_seconds.h"
#include "game/cameras/player_camera.h"

namespace camera_test {

inline constexpr float camera_frame = 0.02f;

// The signed difference of two angles in degrees, for angles read back in [0, 360).
inline float angle_off(float angle, float from) { return engine::delta_angle(from, angle); }

struct CameraWorld {
    explicit CameraWorld(const std::string& scene = "Street") {
        world.scenes().create_scene(scene);
        controls = &world.create_object("Controls").add_component<engine::GameControlManager>();
        target = &world.create_object("Player");
        body = &target->add_component<engine::Rigidbody>();
        body->is_kinematic = true;  // keeps its velocity and stays put
        camera_object = &world.create_object("Camera");
    }

    // The orbit camera on the camera object, following the target.
    PlayerCamera1& add_orbit_camera() {
        auto& camera = camera_object->add_component<PlayerCamera1>();
        camera.target = target;
        return camera;
    }

    engine::World world;
    engine::GameControlManager* controls = nullptr;
    engine::SceneObject* target = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::SceneObject* camera_object = nullptr;
};

}  // namespace camera_test
