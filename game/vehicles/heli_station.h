// HeliStation: beside Heli on the helicopter. While the player flies it and
// it stands in a landing station's volume, a second get-out button shows.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class HeliStation : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> GetOutButton;

    void on_trigger_stay(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;
};
