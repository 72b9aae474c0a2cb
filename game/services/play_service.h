// PlayService: achievements and the leaderboard on the game-services platform.
//
// PLACEHOLDER: only what Save needs to build. The services developer replaces
// this file with the real class; GetAchiev's empty body is not the behaviour.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class PlayService : public engine::Behaviour {
public:
    static inline engine::Ref<PlayService> inst{"PlayService.inst"};

    std::string achievement_1;
    std::string achievement_2;
    std::string achievement_3;
    std::string achievement_4;
    std::string achievement_5;

    void GetAchiev(const std::string& /*id*/) {}  // PLACEHOLDER body
};
