#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// Shows the panel layout that fits the screen's shape. One instance survives
// scene loads; later ones remove their own object.
class Aspect_ratio : public engine::Behaviour {
public:
    static inline engine::Ref<Aspect_ratio> ratio{"Aspect_ratio.ratio"};

    engine::Ref<engine::SceneObject> panel_18_9;
    engine::Ref<engine::SceneObject> panel_16_9;
    engine::Ref<engine::SceneObject> panel_4_3;

    void on_wake() override;
    void On_panel();
};
