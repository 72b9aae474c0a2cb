// What the gym stations share. While the player's trigger object ("Target")
// stands in the station's volume, the start control replaces the jump button.
// An exercise tells the player's animator which one to play through its int
// parameter "fit", freezes the player's walking and switches the gem payer
// on; the scene data on `gem_plus` pays while it is active. Leaving the
// volume does not end an exercise: only the stop button does.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
}

class GymStation : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> player;  // carries the animator and the walking control
    engine::Ref<engine::SceneObject> stop_button;
    engine::Ref<engine::SceneObject> jump_button;
    engine::Ref<engine::SceneObject> gem_plus;

    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;

protected:
    // The start button, or the panel of start buttons.
    virtual engine::SceneObject& start_control() const = 0;

    // Before the first frame: takes the animator and hides both controls.
    void prepare();
    // Sets "fit", swaps the start control for the stop button and freezes walking.
    void begin_exercise(int fit);
    // Clears "fit", swaps the controls back and lets the player walk.
    void end_exercise();
    void set_paying(bool paying);

private:
    engine::Ref<engine::Animator> anim{"anim"};  // the player's, taken before the first frame
};
