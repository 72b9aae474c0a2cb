// SDL's keyboard, mouse, touch and focus events as the shared input mapper
// takes them (app/frontend/input_event.h).
#pragma once

#include <optional>
#include <string_view>

#include <SDL.h>

#include "app/frontend/input_event.h"

namespace quarnel::window {

// The engine's name of a key, or empty for a key the game never reads.
std::string_view engine_key_name(SDL_Keycode key);

// Empty for an event the game does not read: a key without an engine name or
// held down and repeating, a touch SDL also reports as a mouse (the finger
// already tells it), anything but input.
std::optional<frontend::InputEvent> to_input_event(const SDL_Event& event);

}  // namespace quarnel::window
