#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// A door-like trigger volume: when `player` enters, the effect plays and 0.7 s
// later an interstitial is asked for and `level` replaces the loaded scenes.
// "LoadCity" is the same door with the level fixed to "ToCity".
class LoadScene : public engine::Behaviour {
public:
    static constexpr float delay_seconds = 0.7f;

    LoadScene() = default;
    explicit LoadScene(std::string fixed_level) : level(std::move(fixed_level)) {}

    engine::Ref<engine::SceneObject> player;
    std::string level;
    engine::Ref<engine::SceneObject> effect;

    void on_trigger_enter(engine::Collider& other) override;
    void load();
};
