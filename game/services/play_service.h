// PlayService: achievements for finished missions and the gem leaderboard on
// the game-services platform. Lives with its scene.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class PlayService : public engine::Behaviour {
public:
    static inline engine::Ref<PlayService> inst{"PlayService.inst"};

    // Identifiers on the game-services platform (scene data).
    std::string achievement_1;            // more than 2 missions finished
    std::string achievement_2;            // more than 5
    std::string achievement_3;            // more than 8
    std::string achievement_4;            // more than 11
    std::string achievement_5;            // all 15
    std::string leaderboard_top_players;  // gem counts

    void on_start() override;

    void GetAchiev(const std::string& id);
    void Report_Achiev();
    void Report_Gem();
    void Show_leaderboard();
    void Show_achievements();

private:
    void signed_in(bool success);
};
