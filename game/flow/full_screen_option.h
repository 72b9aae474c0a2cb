#pragma once

#include "engine/core/behaviour.h"

// F5 toggles between a 1280 x 720 window and the display's own resolution in
// full screen.
class FullScreenOption : public engine::Behaviour {
public:
    void on_frame() override;
};
