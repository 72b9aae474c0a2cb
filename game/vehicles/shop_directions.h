// ShopDirections: sends a player who called a vehicle they do not own to its
// shop. Bound to a call button ahead of the call itself, Direct(k) (k from 1:
// motorbike, first car, second car, helicopter) writes that vehicle's
// directions into the not-owned notice the call then shows, and, while no
// mission holds the guide arrow, turns the arrow on towards the shop. The
// arrow goes off again when the player reaches the shop, the shop is gone
// (bought), `guide_seconds` have passed, or a mission takes it over.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}
class LookAtTargetController;

class ShopDirections : public engine::Behaviour {
public:
    engine::Ref<engine::Text> notice;
    std::vector<std::string> directions;                  // one a vehicle, in the order of the sales
    std::vector<engine::Ref<engine::SceneObject>> shops;  // likewise: where each is bought
    engine::Ref<engine::SceneObject> arrow;
    engine::Ref<LookAtTargetController> arrow_turn;
    engine::Ref<engine::SceneObject> player;
    float arrive_distance = 6;
    float guide_seconds = 90;

    void Direct(std::int32_t vehicle);

    // The shop the arrow points at now, from 1, or 0.
    std::int32_t guiding() const { return guiding_; }

    void on_frame() override;

private:
    void stop();

    std::int32_t guiding_ = 0;
    float guided_seconds_ = 0;
};
