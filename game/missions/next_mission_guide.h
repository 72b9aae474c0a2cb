// While no mission runs, a second guide arrow points at the nearest mission
// still offered, so that a player who has just finished one, or has just come
// to the city, sees where the next begins. It hides while a mission runs or
// while the mission arrow shows for some other errand, and for good once
// every mission is done. `starts` are the missions' start objects, which a
// finished mission hides.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "game/missions/look_at_target_controller.h"

class NextMissionGuide : public engine::Behaviour {
public:
    engine::Ref<LookAtTargetController> arrow;
    engine::Ref<engine::SceneObject> mission_arrow;
    engine::Ref<engine::SceneObject> player;
    std::vector<engine::Ref<engine::SceneObject>> starts;

    void on_frame() override;

private:
    engine::SceneObject* nearest_offered() const;
};
