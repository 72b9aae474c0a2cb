#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/gui.h"

// The first and third loading-bar screens ("scene1", "scene3"): one button
// that stores the screen after next under "LevelName" and loads the middle
// screen in the background.
class LoadingBarScreen : public engine::Behaviour {
public:
    struct Row {
        const char* label;
        const char* next_level;
    };
    static const Row first;  // scene1
    static const Row third;  // scene3

    explicit LoadingBarScreen(const Row& row = first) : row_(row) {}

    engine::Ref<engine::GuiSkin> skin;

    void on_gui() override;

private:
    const Row& row_;
};
