#pragma once

#include "engine/core/behaviour.h"

// A quit button's action.
class ApplicationManager : public engine::Behaviour {
public:
    void Quit();
};
