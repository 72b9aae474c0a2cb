// Point: the player's checkpoint counter, read and reset by the missions.
#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class BoxCollider;
class Text;
}  // namespace engine

class Point : public engine::Behaviour {
public:
    static inline engine::Ref<Point> inst{"Point.inst"};

    std::int32_t point = 0;  // checkpoint entries since a mission last reset it
    engine::Ref<engine::Text> text;

    void Trig();     // widens the player's box collider
    void TrigOff();  // restores it

    void on_wake() override;
    void on_start() override;
    void on_frame() override;
    void on_trigger_enter(engine::Collider& other) override;

private:
    engine::Ref<engine::BoxCollider> collider{"Point.collider"};  // on the player's object
};
