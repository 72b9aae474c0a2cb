/*
 * Finds the motion blur on its own object at each call and enables or disables it, so no start
 * step is needed.
 */
#include "game/ambient/blur_on_off.h"

#include "engine/core/registration.h"
#include "engine/render/motion_blur.h"

void BlurOnOff::Blur_on() { set_blur(true); }
void BlurOnOff::Blur_off() { set_blur(false); }

void BlurOnOff::set_blur(bool on) {
    // The label says what is missing if the lookup finds nothing.
    engine::Ref<engine::MotionBlur> blur{"BlurOnOff's MotionBlur"};
    blur = get_component<engine::MotionBlur>();
    blur->set_enabled(on);
}

static const engine::Registration<BlurOnOff> registration("BlurOnOff", [](auto& c) {
    c.op("Blur_on", &BlurOnOff::Blur_on);
    c.op("Blur_off", &BlurOnOff::Blur_off);
});
