// HorseController: a horse the player rides.
//
// mount (a button's operation) seats the player on `saddle` (the horse itself
// when empty), at the saddle's place and facing (see seating.h), and
// rider_animator becomes the player's Animator. dismount puts the player down
// at `dismount_point` (else 1.5 units to the horse's left), facing the
// horse's way, and empties rider_animator. rider_animator is empty
// whenever nobody rides. `player` may be left empty: mount then takes the
// active object tagged "Player".
//
// While ridden, "Vertical" (through VirtualInput) moves the horse forward or
// back up to `speed` and "Horizontal" turns it. Moving wakes a sleeping horse.
//
// Idle cycles: the horse's idle animation counts idle_cycles; once the count
// passes sleep_limit it sets `sleeping` and counts from 0 again.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {

class Animator;

class HorseController : public Behaviour {
public:
    Ref<SceneObject> player;
    Ref<SceneObject> saddle;
    Ref<SceneObject> dismount_point;
    Ref<Animator> rider_animator;
    int idle_cycles = 0;
    int sleep_limit = 5;
    bool sleeping = false;
    std::string move_axis = "Vertical";
    std::string turn_axis = "Horizontal";
    float speed = 7;         // units per second at full input
    float turn_speed = 120;  // degrees per second at full input

    void mount();
    void dismount();
    bool ridden() const { return rider_.alive(); }
    SceneObject* rider() const { return rider_.try_get(); }

    void on_wake() override;
    void on_physics_step() override;

private:
    SceneObject& find_player() const;

    Ref<SceneObject> rider_{"HorseController.rider"};
};

}  // namespace engine
