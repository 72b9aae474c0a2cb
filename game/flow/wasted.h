#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// A danger zone: the player ("Target") who stays inside for more than 12
// seconds loses; play freezes behind the loss panel.
class Wasted : public engine::Behaviour {
public:
    static constexpr float allowed_seconds = 12;

    engine::Ref<engine::SceneObject> losspanel;
    float time = 0;        // seconds inside without a break
    std::int32_t bul = 0;  // 1 while the player is inside
    engine::Ref<engine::SceneObject> slider;
    engine::Ref<engine::SceneObject> Audio;
    engine::Ref<engine::SceneObject> Panels;

    void on_start() override;
    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;
    void on_frame() override;

    void NewGame();
    void Menu();

private:
    void leave_for(const char* scene);
};
