/*
 * Times the player's stay in a trigger and ends play when it lasts too long. The trigger callbacks
 * only set bul and the slider; on_frame turns bul into elapsed time and shows the loss. NewGame
 * and Menu both go out through leave_for.
 */
#include "game/flow/wasted.h"

#include "engine/core/registration.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/flow/scene_names.h"
#include "game/progress/save_system.h"

static bool is_player(const engine::Collider& other) { return other.object().compare_tag("Target"); }

void Wasted::on_start() {
    losspanel->set_active(false);
    slider->set_active(false);
}

void Wasted::on_trigger_enter(engine::Collider& other) {
    if (!is_player(other)) return;
    log().info("Mta");
    bul = 1;
    slider->set_active(true);
}

void Wasted::on_trigger_exit(engine::Collider& other) {
    if (!is_player(other)) return;
    log().info("Hela");
    bul = 0;
    slider->set_active(false);
}

void Wasted::on_frame() {
    if (bul != 1) {
        // One frame outside drops the whole count, so 8 seconds inside, a step out and 8 more do
        // not lose.
        time = 0;
        return;
    }
    time += frame_time();
    if (time <= allowed_seconds) return;
    time = 0;
    Audio->set_active(false);
    Panels->set_active(false);
    losspanel->set_active(true);
    slider->set_active(false);
    world().time().set_time_scale(0);
}

void Wasted::leave_for(const char* scene) {
    // Lifts the freeze that on_frame set at the loss; nothing else in this class does.
    world().time().set_time_scale(1);
    world().scenes().load(scene);
    SaveSystem::instance->saved = false;
}

void Wasted::NewGame() { leave_for(scene_names::home); }
void Wasted::Menu() { leave_for(scene_names::menu); }

static const engine::Registration<Wasted> registration("Wasted", [](auto& c) {
    c.field("losspanel", &Wasted::losspanel);
    c.field("time", &Wasted::time);
    c.field("bul", &Wasted::bul);
    c.field("slider", &Wasted::slider);
    c.field("Audio", &Wasted::Audio);
    c.field("Panels", &Wasted::Panels);
    c.op("NewGame", &Wasted::NewGame);
    c.op("Menu", &Wasted::Menu);
});
