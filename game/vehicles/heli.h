// Heli: boarding the helicopter. It sits on a child of the helicopter whose
// trigger volume notices the player; the parent carries the flight
// controller, the rotor spinner and the rigid body. An owned helicopter
// offers GetIn while the player stands by; In seats the player at Trig,
// switches to the helicopter camera and wakes the machine with a light body;
// Out puts the player down at OutPos and parks it again, heavy.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class HelicopterController;
}

class Heli : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> GetIn;         // bound to In
    engine::Ref<engine::SceneObject> GetOut;        // bound to Out
    engine::Ref<engine::SceneObject> Player;        // the player character, with a rigid body
    engine::Ref<engine::SceneObject> PlayerCamera;  // the follow camera and HeliCamera
    engine::Ref<engine::SceneObject> MainPanel;     // the on-foot controls
    engine::Ref<engine::SceneObject> Anim;          // the helicopter's animator
    engine::Ref<engine::SceneObject> HeliSound;
    engine::Ref<engine::SceneObject> Trig;       // the seat
    engine::Ref<engine::SceneObject> OutPos;     // where the player gets down
    engine::Ref<engine::SceneObject> Target;     // active only while aboard
    engine::Ref<engine::SceneObject> HeliPanel;  // the flight controls, hidden while the map is open
    bool bul = false;                            // the player is aboard

    void In();
    void Out();
    void MapOpen();
    void MapClose();

    void on_start() override;
    void on_trigger_stay(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;

private:
    engine::SceneObject& machine() const;  // the helicopter's root, this object's parent
    engine::HelicopterController& flight() const;
    void set_camera(bool flying) const;
    void set_machine_running(bool running) const;
    void set_machine_mass(float mass) const;
};
