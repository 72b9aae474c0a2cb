// The first play's hints, one at a time and each once: how to move, how to
// look round, how to start a mission, in the words of the controls the
// player's hands were last on (keys and mouse, or the touch screen). A hint
// stays until the player has done what it says (walked a few steps, turned
// the view, started a mission); then the progress store remembers it under
// its key and it never shows again.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace engine {
class Text;
}

class FirstPlayHints : public engine::Behaviour {
public:
    static constexpr float steps_to_walk = 4;     // units walked that count as having moved
    static constexpr float degrees_to_turn = 40;  // of the view's heading, as having looked round
    static constexpr const char* keys[] = {"hint_move", "hint_look", "hint_mission"};

    engine::Ref<engine::SceneObject> player;
    engine::Ref<engine::SceneObject> view;  // the camera the player looks through
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::Text> text;
    std::string move_keys, move_touch, look_keys, look_touch, mission_keys, mission_touch;

    void on_frame() override;

private:
    int due() const;  // the first hint not yet done; 3 when all are
    bool done(int hint) const;
    const std::string& words(int hint, bool touch) const;

    int shown_ = -1;  // the hint on screen, from where the player stood and looked when it came
    engine::Vec3 shown_at_;
    float shown_heading_ = 0;
};
