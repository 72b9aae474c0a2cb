/*
 * Switches the character in Player between two fixed groups of settings: entering the volume
 * applies the swimming ones, while leaving it and GetCar share walk() for the others. The
 * collider's tag only decides whether to switch; the changes go through the Player, Jump_button
 * and Main_camera references. Earlier values are not recorded, so a setting changed on entry needs
 * its counterpart in walk().
 */
#include "game/vehicles/swimming_animator.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/registration.h"
#include "engine/core/required.h"
#include "engine/packages/character/character_movement.h"
#include "engine/packages/follow_camera/follow_camera.h"
#include "engine/physics/collider.h"

namespace {

struct Gait {
    float camera_height;     // of the follow camera's target offset
    float speed_multiplier;  // of the character movement
};

// Swimming lifts the camera by 0.5 and nearly doubles the multiplier; the walking multiplier is
// 1.3, not 1.
constexpr Gait swimming{2.2f, 2.5f};
constexpr Gait walking{1.7f, 1.3f};
// The water surface of the scenes' water volumes.
constexpr float swimming_height = 17.7f;

}  // namespace

void SwimmingAnimator::on_trigger_enter(engine::Collider& other) {
    if (!other.object().compare_tag("Player")) return;
    engine::required_component<engine::Animator>(*Player, "Player's Animator").set_controller(Swimming);
    engine::Transform& body = Player->transform();
    const engine::Vec3 at = body.position();
    // Only the height is replaced: a body entering at (12, 15, 40) goes to (12, 17.7, 40).
    body.set_position({at.x, swimming_height, at.z});
    engine::required_component<engine::AudioSource>(*Player, "Player's AudioSource").set_enabled(false);
    Jump_button->set_active(false);
    Main_camera->target_offset.y = swimming.camera_height;
    engine::required_component<engine::CharacterMovement>(*Player, "Player's CharacterMovement").move_speed_multiplier =
        swimming.speed_multiplier;
}

void SwimmingAnimator::on_trigger_exit(engine::Collider& other) {
    if (other.object().compare_tag("Player")) walk();
}

void SwimmingAnimator::GetCar() { walk(); }

// Assigns absolute values, so a second run, as when GetCar is followed by an exit event, changes
// nothing: the multiplier stays 1.3 and does not grow to 1.69.
void SwimmingAnimator::walk() {
    engine::required_component<engine::Animator>(*Player, "Player's Animator").set_controller(General);
    engine::required_component<engine::AudioSource>(*Player, "Player's AudioSource").set_enabled(true);
    Jump_button->set_active(true);
    Main_camera->target_offset.y = walking.camera_height;
    engine::required_component<engine::CharacterMovement>(*Player, "Player's CharacterMovement").move_speed_multiplier =
        walking.speed_multiplier;
}

static const engine::Registration<SwimmingAnimator> registration("SwimmingAnimator", [](auto& c) {
    c.animation_set_field("General", &SwimmingAnimator::General);
    c.animation_set_field("Swimming", &SwimmingAnimator::Swimming);
    c.field("Player", &SwimmingAnimator::Player);
    c.field("Jump_button", &SwimmingAnimator::Jump_button);
    c.field("Main_camera", &SwimmingAnimator::Main_camera);
    c.op("GetCar", &SwimmingAnimator::GetCar);
});
