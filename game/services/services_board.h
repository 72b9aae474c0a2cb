// ServicesBoard: the game's own screens of what the game-services record
// keeps: each mission achievement, locked or unlocked, with the missions it
// asks for, and the gem leaderboard's best and latest score. It sits on the
// pause screen and swaps the screen's buttons for a board and back; the
// pause screen always opens on its buttons.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

class ServicesBoard : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> buttons;  // the pause screen's own buttons
    engine::Ref<engine::SceneObject> achievements_panel;
    engine::Ref<engine::SceneObject> leaderboard_panel;
    std::vector<engine::Ref<engine::Text>> achievement_texts;  // one a row, in the order of the achievements
    std::vector<engine::Ref<engine::Image>> achievement_icons;
    std::vector<engine::Ref<engine::Text>> leaderboard_texts;  // best, latest, when scores go

    void on_enable() override { Back(); }

    void ShowAchievements();
    void ShowLeaderboard();
    void Back();

private:
    void show(engine::SceneObject& panel);
};
