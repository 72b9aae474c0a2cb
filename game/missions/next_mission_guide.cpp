/*
 * Chooses afresh each frame between hiding the arrow and aiming it at the closest active start
 * object, so a start that appears or goes is picked up without any notification.
 */
#include "game/missions/next_mission_guide.h"

#include "engine/core/registration.h"
#include "game/progress/save.h"

void NextMissionGuide::on_frame() {
    const Save* save = Save::save.try_get();
    // Without a Save, the mission arrow alone decides.
    const bool busy = (save && save->ind_panel) || mission_arrow->active_in_hierarchy();
    engine::SceneObject* next = busy ? nullptr : nearest_offered();
    // Aimed before it is shown; with nothing to point at, the old target stays and the arrow is
    // hidden.
    if (next) arrow->Target = *next;
    arrow->object().set_active(next != nullptr);
}

engine::SceneObject* NextMissionGuide::nearest_offered() const {
    const engine::Vec3 at = player->transform().position();
    engine::SceneObject* nearest = nullptr;
    float best = 0;
    for (const auto& start : starts) {
        engine::SceneObject* o = start.try_get();
        if (!o || !o->active_in_hierarchy()) continue;
        // Squared distances sort the same as real ones and need no square root.
        const float d = (o->transform().position() - at).length_squared();
        // The first candidate is taken whatever `best` holds; on a tie the earlier entry in
        // `starts` wins.
        if (!nearest || d < best) {
            nearest = o;
            best = d;
        }
    }
    return nearest;
}

static const engine::Registration<NextMissionGuide> registration("NextMissionGuide", [](auto& c) {
    c.field("arrow", &NextMissionGuide::arrow);
    c.field("mission_arrow", &NextMissionGuide::mission_arrow);
    c.field("player", &NextMissionGuide::player);
    c.field("starts", &NextMissionGuide::starts);
});
