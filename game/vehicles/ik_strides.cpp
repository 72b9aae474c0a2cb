/*
 * Places two stride handles each frame, in the rider's palms or back towards their resting places,
 * depending on the horse's animation state. The resting places are read once in on_start, so both
 * handles must be assigned before then.
 */
#include "game/vehicles/ik_strides.h"

#include "engine/animation/animator.h"
#include "engine/core/registration.h"
#include "engine/core/required.h"
#include "engine/packages/horse/horse_controller.h"

namespace {
constexpr float rest_ease_per_second = 5;

// Halfway between the hand bone and its first child: the middle of the palm.
engine::Vec3 palm_of(const engine::SceneObject& hand) {
    const engine::SceneObject& finger = engine::required(hand.child(0), "the first child of the rider's hand bone");
    return engine::lerp(hand.transform().position(), finger.transform().position(), 0.5f);
}
}  // namespace

void IKStrides::on_start() {
    myHorse = get_component<engine::HorseController>();
    LocalStride_L = StrideHandle_L->transform().local_position();
    LocalStride_R = StrideHandle_R->transform().local_position();
}

// The hand bones are fetched anew each frame, so a change of rider is followed. Without a rider
// the handles are not touched.
void IKStrides::on_frame() {
    const engine::Animator* rider = myHorse->rider_animator.try_get();
    if (!rider) return;
    riderHand_L = rider->bone("LeftHand");
    riderHand_R = rider->bone("RightHand");
    const auto& horse = engine::required_component<engine::Animator>(object(), "the horse's Animator");
    if (horse.current_state(0).is_tag("Idle")) {
        ease_to_rest(*StrideHandle_L, LocalStride_L);
        ease_to_rest(*StrideHandle_R, LocalStride_R);
    } else {
        StrideHandle_L->transform().set_position(palm_of(*riderHand_L));
        StrideHandle_R->transform().set_position(palm_of(*riderHand_R));
    }
}

void IKStrides::ease_to_rest(engine::SceneObject& handle, engine::Vec3 rest) const {
    engine::Transform& t = handle.transform();
    t.set_local_position(engine::lerp(t.local_position(), rest, frame_time() * rest_ease_per_second));
}

static const engine::Registration<IKStrides> registration("IKStrides", [](auto& c) {
    c.field("StrideHandle_L", &IKStrides::StrideHandle_L);
    c.field("StrideHandle_R", &IKStrides::StrideHandle_R);
});
