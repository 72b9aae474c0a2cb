#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// The pause screen: freezes and mutes the game, swaps the game camera for a
// still one standing where it stood, and posts the gem count.
class PauseScript : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> Main_panel1;
    engine::Ref<engine::SceneObject> Main_panel2;
    engine::Ref<engine::SceneObject> Pause_canvas;
    engine::Ref<engine::SceneObject> MainCamera;
    engine::Ref<engine::SceneObject> PauseCamera;

    void on_start() override;
    void on_frame() override;

    void Pause();
    void Continue();
    void Menu();
    void NewGame();
    void Show_leaderboard();
    void Show_achievements();

    bool paused() const { return pauseEnabled; }

private:
    void leave_for(const char* scene);

    bool pauseEnabled = false;
};
