#pragma once

#include <filesystem>

#include "engine/core/behaviour.h"

// F9 captures the screen into the first free "screenshot<N>.png" of the
// working folder, so a run never overwrites an earlier picture.
class TakeScreenshot : public engine::Behaviour {
public:
    void on_frame() override;

private:
    std::filesystem::path next_name();

    int screenshotCount = 0;
};
