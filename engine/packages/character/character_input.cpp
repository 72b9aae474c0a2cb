/*
 * Turns two virtual input axes into a horizontal direction relative to the camera's heading, and
 * passes jumps to the CharacterMovement on the same object. The direction is worked out afresh on
 * each call and nothing is stored, so a change of camera shows in the next call.
 */
#include "engine/packages/character/character_input.h"

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/packages/character/character_movement.h"
#include "engine/packages/joystick/virtual_input.h"
#include "engine/render/camera.h"

namespace engine {

static const Registration<CharacterInput> registration("CharacterInput", [](auto& c) {
    c.field("horizontal_axis", &CharacterInput::horizontal_axis);
    c.field("vertical_axis", &CharacterInput::vertical_axis);
    c.field("camera", &CharacterInput::camera);
    c.op("jump", &CharacterInput::jump);
});

Vec3 CharacterInput::direction() const {
    const VirtualInput& input = world().service<VirtualInput>();
    float h = input.axis(horizontal_axis), v = input.axis(vertical_axis);
    Vec3 forward = heading_forward();
    // Forward turned a quarter about y: (0, 0, 1) gives (1, 0, 0).
    Vec3 right{forward.z, 0, -forward.x};
    Vec3 d = forward * v + right * h;
    // Only longer input is shortened: both axes at 1 give about 1.41, cut to 1, while a single
    // axis at 0.5 keeps its half strength.
    return d.length_squared() > 1 ? d.normalized() : d;
}

void CharacterInput::jump() {
    auto* movement = get_component<CharacterMovement>();
    if (!movement) throw DataError("CharacterInput on '" + object().path() + "' has no CharacterMovement beside it");
    movement->jump();
}

// The horizontal forward of the camera the player looks through; a camera
// looking straight down falls back to the world's forward.
Vec3 CharacterInput::heading_forward() const {
    // An assigned camera wins over the main one; with neither, the heading is the world's forward.
    const SceneObject* view = camera.try_get();
    if (!view)
        if (const Camera* main = Camera::main(world())) view = &main->object();
    if (!view) return Vec3::forward();
    Vec3 f = view->transform().forward();
    Vec3 level{f.x, 0, f.z};
    // Normalizing keeps the camera's pitch from weakening the input.
    return level.length_squared() > 1e-6f ? level.normalized() : Vec3::forward();
}

}  // namespace engine
