// The danger zone's warning while the player is inside: counts down, in
// whole seconds, the time left before the wasted screen, in `text` after
// `words` ("Leave now! Wasted in 7").
#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace engine {
class Text;
}

class Wasted;

class DangerCountdown : public engine::Behaviour {
public:
    engine::Ref<Wasted> zone;
    engine::Ref<engine::Text> text;
    std::string words = "Wasted in";

    void on_frame() override;
};
