// Speedometer: shows the speed of the vehicle the player drives in `text`,
// every frame, as whole units of speed_scale times world units a second
// followed by `unit` ("42 km/h" with the defaults: a world unit is a metre).
// With no vehicle driven it reads 0.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {

class Text;

class Speedometer : public Behaviour {
public:
    Ref<Text> text;
    float speed_scale = 3.6f;
    std::string unit = " km/h";

    void on_frame() override;
};

}  // namespace engine
