// MotionBlur: the camera's motion-blur image effect. Only its enabled flag
// matters headless; Behaviour::set_enabled switches it.
#pragma once

#include "engine/core/behaviour.h"

namespace engine {

class MotionBlur : public Behaviour {};

}  // namespace engine
