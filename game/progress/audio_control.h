// AudioControl: chooses between the on-foot, vehicle and mission sound beds by
// activating and deactivating their objects.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class SceneObject;
}

class AudioControl : public engine::Behaviour {
public:
    static inline engine::Ref<AudioControl> sound{"AudioControl.sound"};

    engine::Ref<engine::SceneObject> Audio_player;
    engine::Ref<engine::SceneObject> Audio_vehicle;
    engine::Ref<engine::SceneObject> Audio_mission;
    // The game camera: its on-foot follow camera being enabled means on foot.
    engine::Ref<engine::SceneObject> Main_camera;

    void Start_mission();
    void End_mission();
    void Start_vehicle();  // vehicle bed after 2.7 s of game clock
    void End_vehicle();    // on-foot bed after 1.5 s of game clock
    void start_vehicle();
    void end_vehicle();

    void on_start() override;
};
