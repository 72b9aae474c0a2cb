/*
 * Registers MotionBlur by name, with no fields or operations.
 */
#include "engine/render/motion_blur.h"

#include "engine/core/registration.h"

namespace engine {

static const Registration<MotionBlur> registration("MotionBlur", [](auto&) {});

}  // namespace engine
