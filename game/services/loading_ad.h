#pragma once

#include "engine/core/behaviour.h"

// A control's way to ask for an interstitial, primary network first.
class LoadingAD : public engine::Behaviour {
public:
    void Ad_show();
};
