// Switches the motion-blur effect of the camera it sits on; the scene binds
// the two operations.
#pragma once

#include "engine/core/behaviour.h"

class BlurOnOff : public engine::Behaviour {
public:
    void Blur_on();
    void Blur_off();

private:
    void set_blur(bool on);
};
