// Turns the window's keyboard, mouse and touch events into the engine's input:
// keys by their engine names, "Horizontal" and "Vertical" from WASD and the
// arrows, "Mouse X" and "Mouse Y" from mouse motion while the right button is
// held, "Mouse ScrollWheel" from the wheel, the pointer from the mouse and
// touches from the fingers (the on-screen joysticks read those).
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "engine/core/input.h"

namespace quarnel::window {

// The engine's name of a key, or empty for a key the game never reads.
std::string_view engine_key_name(SDL_Keycode key);

class InputMapper {
public:
    static constexpr float mouse_axis_per_pixel = 0.1f;
    static constexpr float scroll_per_notch = 0.1f;

    explicit InputMapper(engine::Input& input) : input_(input) {}

    // Window coordinates (events) and drawable pixels (the screen) may differ
    // on high-density displays.
    void set_sizes(engine::Vec2 window_size, engine::Vec2 drawable_size);
    void handle(const SDL_Event& event);
    // After the frame's events: feeds the axes summed over the frame.
    void finish_frame();

    // The events a mouse sends to put the pointer at a screen point (pixels
    // from the lower-left corner) and press or release the left button.
    std::vector<SDL_Event> pointer_events(engine::Vec2 screen_point, std::optional<bool> left_down) const;
    // The event a touch screen sends for a finger at a screen point; `type`
    // is SDL_FINGERDOWN, SDL_FINGERMOTION or SDL_FINGERUP.
    SDL_Event finger_event(Uint32 type, SDL_FingerID finger, engine::Vec2 screen_point) const;

private:
    engine::Vec2 to_screen(float window_x, float window_y) const;
    void key(SDL_Keycode key, bool down);
    void mouse_button(const SDL_MouseButtonEvent& e);
    void mouse_motion(const SDL_MouseMotionEvent& e);
    void finger(const SDL_TouchFingerEvent& e);
    int finger_number(SDL_FingerID id);

    engine::Input& input_;
    engine::Vec2 window_size_{1, 1}, drawable_size_{1, 1};
    std::set<SDL_Keycode> held_;
    bool looking_ = false;  // right button held
    engine::Vec2 look_motion_;
    float scroll_ = 0;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace quarnel::window
