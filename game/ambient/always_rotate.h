// A steady spinner about the z axis. The step per frame is fixed from the
// frame time of its first frame, so it turns by the same angle in every
// frame whatever the frame rate later; any tilt about x or y goes on the
// first frame.
#pragma once

#include "engine/core/behaviour.h"

class AlwaysRotate : public engine::Behaviour {
private:
    float RotateByAngle = 0;  // degrees per frame

public:
    float vSpeed = 5;

    void on_start() override;
    void on_frame() override;
};
