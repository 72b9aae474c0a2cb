// Ad: the advertising controller.
//
// PLACEHOLDER: only what Save needs to build. The services developer replaces
// this file with the real class; the empty bodies are not the behaviour.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class Ad : public engine::Behaviour {
public:
    static inline engine::Ref<Ad> ad{"Ad.ad"};

    void AdPrimary() {}    // PLACEHOLDER body
    void AdSecondary() {}  // PLACEHOLDER body
    void AdReward() {}     // PLACEHOLDER body
};
