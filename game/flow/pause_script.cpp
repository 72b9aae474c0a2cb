/*
 * Switches between play and pause, by the Escape key or by the registered ops. Pause and Continue
 * mirror each other over the time scale, listener volume, panels and cameras, so anything added to
 * one needs its counterpart in the other. Leaving for another scene restores only the time scale
 * and volume.
 */
#include "game/flow/pause_script.h"

#include "engine/audio/listener.h"
#include "engine/core/registration.h"
#include "engine/core/scene_manager.h"
#include "engine/sdk/game_services.h"
#include "game/flow/scene_names.h"
#include "game/services/play_service.h"

// Puts the pause objects in the playing state, whatever way the scene had them saved.
void PauseScript::on_start() {
    Pause_canvas->set_active(false);
    PauseCamera->set_active(false);
    pauseEnabled = false;
}

// Resuming by key relies on frames still being delivered while the time scale is 0.
void PauseScript::on_frame() {
    if (!world().input().key_down(engine::KeyCode::escape)) return;
    if (pauseEnabled)
        Continue();
    else
        Pause();
}

void PauseScript::Pause() {
    MainCamera->set_active(false);
    world().time().set_time_scale(0);
    engine::audio::set_listener_volume(world(), 0);
    Pause_canvas->set_active(true);
    Main_panel1->set_active(false);
    Main_panel2->set_active(false);
    pauseEnabled = true;
    PauseCamera->set_active(true);
    // The game camera is already inactive here, but its transform still holds the last pose, which
    // the pause camera takes over.
    const engine::Transform& from = MainCamera->transform();
    PauseCamera->transform().set_position(from.position());
    PauseCamera->transform().set_rotation(from.rotation());
    // The play service is optional: without an instance the game pauses just the same and no
    // report is made.
    if (PlayService::inst) PlayService::inst->Report_Gem();
}

// Sets scale and volume to 1, not to whatever they were before the pause.
void PauseScript::Continue() {
    world().time().set_time_scale(1);
    engine::audio::set_listener_volume(world(), 1);
    Pause_canvas->set_active(false);
    Main_panel1->set_active(true);
    Main_panel2->set_active(true);
    pauseEnabled = false;
    PauseCamera->set_active(false);
    MainCamera->set_active(true);
}

// Time scale and volume are set through the world and not a scene object, so without this reset a
// scene loaded from the pause screen could start frozen and silent.
void PauseScript::leave_for(const char* scene) {
    world().time().set_time_scale(1);
    engine::audio::set_listener_volume(world(), 1);
    world().scenes().load(scene);
}

void PauseScript::Menu() { leave_for(scene_names::menu); }
void PauseScript::NewGame() { leave_for(scene_names::home); }

void PauseScript::Show_leaderboard() { world().service<engine::GameServices>().show_leaderboard_ui(); }
void PauseScript::Show_achievements() { world().service<engine::GameServices>().show_achievements_ui(); }

static const engine::Registration<PauseScript> registration("PauseScript", [](auto& c) {
    c.field("Main_panel1", &PauseScript::Main_panel1);
    c.field("Main_panel2", &PauseScript::Main_panel2);
    c.field("Pause_canvas", &PauseScript::Pause_canvas);
    c.field("MainCamera", &PauseScript::MainCamera);
    c.field("PauseCamera", &PauseScript::PauseCamera);
    c.op("Pause", &PauseScript::Pause);
    c.op("Continue", &PauseScript::Continue);
    c.op("Menu", &PauseScript::Menu);
    c.op("NewGame", &PauseScript::NewGame);
    c.op("Show_leaderboard", &PauseScript::Show_leaderboard);
    c.op("Show_achievements", &PauseScript::Show_achievements);
});
